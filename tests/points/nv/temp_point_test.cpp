// The contract of the two classes of a SNVT_temp_p variable, SNVT_temp_p and
// SNVT_temp_p_US_diff: one suite over both. What differs per class (the value
// a text gives, report forms, traces) stands in its traits below.

#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_temp_p.h"
#include "points/nv/snvt_temp_p_us_diff.h"
#include "tests/support/points/nv_point_fixture.h"

#include <optional>

using platform::lns::codecs::Bytes;
using test_support::NvTestDevice;

namespace {

// A text read under format: the server's own text of raw when text is
// null, else text as the next read returns it. si: what SI() gives after.
struct ReadCase {
    // si stays nullopt for the difference class, so ReadsEachFormat never checks its SI().
    const char* format;
    Bytes raw;
    const char* text;
    double value;
    std::optional<bool> si;
};

// A write of value under format, and the two bytes the variable must hold afterwards.
struct WriteCase {
    const char* format;
    double value;
    Bytes raw;
};

// Traits of SNVT_temp_p: values are degrees, with SI choosing Celsius; raw is two signed bytes in
// hundredths of a degree Celsius, so {8, 202} = 2250 = 22.5 C = 72.5 F.
struct TempP {
    using Point = points::nv::SNVT_temp_p;
    static constexpr const char* name = NvTestDevice::kTemp;
    static constexpr const char* className = "SNVT_temp_p";
    static constexpr const char* defaultFormat = "SNVT_temp_p#US";
    static constexpr const char* reset = "SNVT_temp_p.ReadNV - Unsupported format. Reset format in browser..";

    // Raw reads under RAW, Raw and the plain name give Fahrenheit: {10, 0} = 2560 = 25.6 C = 78.08
    // F, {255, 255} = -1 hundredth = 31.982 F, and {127, 255} = 32767 = 621.806 F.
    static std::vector<ReadCase> readCases() {
        return {
            {"SNVT_temp_p#US", {8, 202}, nullptr, 72.5, false},
            {"SNVT_temp_p#SI", {8, 202}, nullptr, 22.5, true},
            {"SNVT_temp_p", {0, 0}, nullptr, 32, false},
            {"SNVT_temp_p#US_diff", {0, 100}, nullptr, 1.8, false},
            {"RAW", {10, 0}, nullptr, 78.08, false},
            {"RAW", {255, 255}, nullptr, 31.982, false},
            {"RAW", {127, 255}, nullptr, 621.806, false},
            {"Raw", {0, 0}, nullptr, 32, false},
            {"#0000000000000000[0].SNVT_temp_p#US_diff", {0, 100}, nullptr, 1.8, false},
        };
    }
    // Writes go back the same way: 77 F and 25 C are both 2500, which is 9,196, and 14 F is -10 C
    // = -1000, stored as 252,24.
    static std::vector<WriteCase> writeCases() {
        return {
            {"SNVT_temp_p#US", 77, {9, 196}},
            {"SNVT_temp_p#SI", 25, {9, 196}},
            {"SNVT_temp_p", 32, {0, 0}},
            {"RAW", 77, {9, 196}},
            {"RAW", 32, {0, 0}},
            {"RAW", 14, {252, 24}},
            {"Raw", 77, {9, 196}},
        };
    }

    // Raw {8, 202} under the default format: its text and value.
    static constexpr const char* textOf8_202 = "72.50";
    static constexpr double valueOf8_202 = 72.5;
    // 77 written as raw text: the bytes and the traced lines.
    static inline const Bytes rawOf77{9, 196};
    // Raw writes of this class leave two trace lines: the text after the first byte and the text
    // after the second.
    static std::vector<std::string> rawWriteOf77Lines() {
        return {"SNVT_temp_p.WriteNV - vOut>9\t<", "SNVT_temp_p.WriteNV - vOut>9\t196<"};
    }
    static constexpr double beyond16Bits = 1000; // 53777 hundredths
    // The raw text read after a forced switch, and its value.
    static inline const Bytes forcedRaw{10, 0};
    static constexpr double forcedValue = 78.08;

    // A formatted text with one TAB under "#SI", and with seven under "#US".
    static std::vector<std::string> oneTabLines() { return {"Case 1-Delimiters in vIN=>1< tEnd=2", reset}; }
    // Seven TABs under #US give five Case 2 lines, counted 1 to 5, then the reset line.
    static std::vector<std::string> sevenTabsLines() {
        return {"Case 2-Delimiters in vIN=>1< tEnd=1", "Case 2-Delimiters in vIN=>2< tEnd=2",
                "Case 2-Delimiters in vIN=>3< tEnd=3", "Case 2-Delimiters in vIN=>4< tEnd=4",
                "Case 2-Delimiters in vIN=>5< tEnd=5", reset};
    }

    // Read errors: a bad raw byte, a formatted text that is no number, a
    // failed format-name read, a value not yet available, nothing bound.
    static constexpr const char* badByteLine =
        "Err.Number(6)-Overflow Line 40 SNVT_temp_p.ReadNV >nviSpaceTemp<";
    // With the bad byte taken as 0, the bytes are 0,100, which is 1.00 C and reads as 33.8 F.
    static constexpr double badByteValue = 33.8; // the bad byte counts as 0
    static constexpr const char* typeMismatchLine =
        "Err.Number(13)-Type mismatch Line 40 SNVT_temp_p.ReadNV >nviSpaceTemp<";
    static constexpr const char* closedLine =
        "Err.Number(-2147203302)-closed Line 0 SNVT_temp_p.ReadNV >nviSpaceTemp<";
    // This class logs nothing when the value is not available.
    static std::vector<std::string> notAvailableLines() { return {}; }
    static constexpr const char* unboundReadLine =
        "Err.Number(91)-Object variable or With block variable not set Line 0 SNVT_temp_p.ReadNV "
        ">nviNoSuchPoint<";
    // A failed put under the default format.
    static constexpr const char* failedPutLine = "Error-Device not online Line 22 SNVT_temp_p.WriteNV";

    // The server refusing the unit switch: logged, not boxed.
    static std::vector<std::string> refusedSwitchLines() {
        // A server error on the format switch is logged with its number and shows no box.
        return {"Err.Number(-2147203301)-refused Line 0 SNVT_temp_p.SetFormatType >nviSpaceTemp<"};
    }
    static std::vector<std::string> refusedSwitchBoxes() { return {}; }
};

// Traits of SNVT_temp_p_US_diff: values are Fahrenheit differences, so raw hundredths of a degree
// Celsius are scaled by 1.8 without the 32 offset, and its log lines use the Error- form without
// the variable name.
struct TempPUsDiff {
    using Point = points::nv::SNVT_temp_p_US_diff;
    static constexpr const char* name = NvTestDevice::kTempDiff;
    static constexpr const char* className = "SNVT_temp_p_US_diff";
    static constexpr const char* defaultFormat = "SNVT_temp_p#US_diff";
    static constexpr const char* reset =
        "SNVT_temp_p_US_diff.ReadNV - Unsupported format. Reset format in browser..";

    // Texts under #US and the plain name drop 32, so 35.6 gives 3.6; #US_diff and #SI texts are
    // taken as they stand; raw 255,156 is -100 hundredths, which is -1.8.
    static std::vector<ReadCase> readCases() {
        return {
            {"SNVT_temp_p#US", {}, "35.6", 3.6, std::nullopt},
            {"SNVT_temp_p#US", {}, "32", 0, std::nullopt},
            {"SNVT_temp_p", {}, "34", 2, std::nullopt},
            {"SNVT_temp_p#US_diff", {}, "2", 2, std::nullopt},
            {"SNVT_temp_p#SI", {}, "1.5", 1.5, std::nullopt},
            {"RAW", {}, "0\t100", 1.8, std::nullopt},
            {"RAW", {}, "255\t156", -1.8, std::nullopt},
            {"RAW", {}, "0\t0", 0, std::nullopt},
            {"#0000000000000000[0].SNVT_temp_p#US_diff", {}, "-2", -2, std::nullopt},
            // The server's own "#US_diff" text.
            {"SNVT_temp_p#US_diff", {0, 100}, nullptr, 1.8, std::nullopt},
        };
    }
    // An #SI write takes the value as Celsius, so 1.5 becomes 150 hundredths, stored as 0,150.
    static std::vector<WriteCase> writeCases() {
        return {
            {"SNVT_temp_p#US_diff", 2, {0, 111}}, // 2 F = 1.11 C
            {"SNVT_temp_p#US", 2, {0, 111}},      // 34 F
            {"SNVT_temp_p#US", 2.5, {0, 111}},    // rounded to 34 F
            {"SNVT_temp_p#US", -2.5, {255, 145}}, // 30 F = -1.11 C
            {"SNVT_temp_p#SI", 1.5, {0, 150}},    {"RAW", 1.8, {0, 100}}, {"RAW", -1.8, {255, 156}},
        };
    }

    // A 22.5 C difference is 40.5 F, the server's #US_diff text of 8,202.
    static constexpr const char* textOf8_202 = "40.50";
    static constexpr double valueOf8_202 = 40.5;
    // A 77 F difference is 42.78 C, and 4278 = 16*256+182.
    static inline const Bytes rawOf77{16, 182};
    static std::vector<std::string> rawWriteOf77Lines() { return {}; }
    // A 600 F difference is 33333 hundredths of a degree Celsius, past the 32767 that two signed
    // bytes hold.
    static constexpr double beyond16Bits = 600;
    static inline const Bytes forcedRaw{0, 100};
    static constexpr double forcedValue = 1.8;

    // This class writes no Case trace lines, only the reset line.
    static std::vector<std::string> oneTabLines() { return {reset}; }
    static std::vector<std::string> sevenTabsLines() { return {reset}; }

    static constexpr const char* badByteLine = "Error-Overflow Line 40 SNVT_temp_p_US_diff.ReadNV";
    // With the bad byte taken as 0, the bytes 0,100 give 1.8.
    static constexpr double badByteValue = 1.8;
    static constexpr const char* typeMismatchLine = "Error-Type mismatch Line 40 SNVT_temp_p_US_diff.ReadNV";
    static constexpr const char* closedLine = "Error-closed Line 0 SNVT_temp_p_US_diff.ReadNV";
    static std::vector<std::string> notAvailableLines() {
        return {"Error-Device not online Line 0 SNVT_temp_p_US_diff.ReadNV"};
    }
    static constexpr const char* unboundReadLine =
        "Error-Object variable or With block variable not set Line 0 SNVT_temp_p_US_diff.ReadNV";
    static constexpr const char* failedPutLine =
        "Error-Device not online Line 10 SNVT_temp_p_US_diff.WriteNV";

    // Boxed, and the switch goes on to read back the name it kept.
    static std::vector<std::string> refusedSwitchLines() {
        return {"            Failed... DSFormatType = >SNVT_temp_p#US_diff<"};
    }
    static std::vector<std::string> refusedSwitchBoxes() { return {"Error - refused Line 0"}; }
};

// Joins class and procedure into a prefix such as SNVT_temp_p.WriteNV, which the overflow lines
// and box titles use.
std::string where(const char* className, const char* procedure) {
    return className + std::string(procedure);
}

} // namespace

// The suite runs once for each traits class, with point bound to that traits' variable in every
// test.
template <class T> class TempPointTest : public test_support::NvPointTest {
  protected:
    typename T::Point point = bound<typename T::Point>(T::name);

    // Texts of all boxes shown so far in the test, in the order they were shown.
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : boxes->shown())
            texts.push_back(box.text);
        return texts;
    }
};

using TempPointClasses = ::testing::Types<TempP, TempPUsDiff>;
TYPED_TEST_SUITE(TempPointTest, TempPointClasses);

TYPED_TEST(TempPointTest, ReadsEachFormat) {
    const char* name = TypeParam::name;
    for (const auto& c : TypeParam::readCases()) {
        // A case with a text scripts the next format-name and value gets; a case without one sets
        // the format and bytes on the server, so the read parses the server's own text.
        if (c.text) {
            this->nextFormatName(name, c.format);
            this->nextFormatName(name, c.format);
            this->nextValueText(name, c.text);
        } else {
            this->setFormat(name, c.format);
            this->setRaw(name, c.raw);
        }
        this->point.ReadNV();
        // EXPECT_NEAR is used because conversions such as 25.6 C to 78.08 F come out in floating
        // point.
        EXPECT_NEAR(this->point.Value(), c.value, 1e-9) << c.format << " " << (c.text ? c.text : "");
        if (c.si) {
            EXPECT_EQ(this->point.SI(), *c.si) << c.format;
        }
    }
    EXPECT_TRUE(this->log.lines.empty());
}

TYPED_TEST(TempPointTest, FormattedTextWithTabsIsRefused) {
    const char* name = TypeParam::name;
    // The first read under #SI sets 22.5; the second read's one-TAB text is then refused and the
    // value stays.
    this->setRaw(name, {8, 202});
    this->setFormat(name, "SNVT_temp_p#SI");
    this->point.ReadNV();
    this->clearLog();
    this->nextValueText(name, "1\t2");
    this->point.ReadNV();
    EXPECT_EQ(this->log.lines, TypeParam::oneTabLines());
    EXPECT_EQ(this->point.Value(), 22.5);

    // An assignment is kept, and the refusal clears Changed.
    this->clearLog();
    this->point.setValue(4);
    this->nextValueText(name, "1\t2");
    this->point.ReadNV();
    EXPECT_EQ(this->log.lines, TypeParam::oneTabLines());
    EXPECT_EQ(this->point.Value(), 4);
    EXPECT_FALSE(this->point.Changed());

    this->clearLog();
    this->setFormat(name, "SNVT_temp_p#US");
    // Seven TABs under #US are checked against the class's own trace lines.
    this->nextValueText(name, "\t\t\t\t\t\t\t");
    this->point.ReadNV();
    EXPECT_EQ(this->log.lines, TypeParam::sevenTabsLines());
}

TYPED_TEST(TempPointTest, RawTextWithoutTabOrWithBadBytes) {
    const char* name = TypeParam::name;
    this->setFormat(name, "RAW");
    // A RAW text with no TAB is the wrong shape: the reset line is logged, the assigned 50 is
    // kept, and Changed is cleared.
    this->point.setValue(50);
    this->nextValueText(name, "77");
    this->point.ReadNV();
    EXPECT_EQ(this->log.lines, std::vector<std::string>{TypeParam::reset});
    EXPECT_EQ(this->point.Value(), 50);
    EXPECT_FALSE(this->point.Changed());

    this->clearLog();
    // The first byte overflows; both the logged line and the resulting value differ by class.
    this->nextValueText(name, "300\t100");
    this->point.ReadNV();
    EXPECT_EQ(this->log.lines, std::vector<std::string>{TypeParam::badByteLine});
    EXPECT_NEAR(this->point.Value(), TypeParam::badByteValue, 1e-9);
}

TYPED_TEST(TempPointTest, NonNumericFormattedTextKeepsTheValue) {
    // Under a formatted name, "abc" logs a type mismatch, keeps the assigned 70 and clears
    // Changed.
    this->setFormat(TypeParam::name, "SNVT_temp_p#US");
    this->point.setValue(70);
    this->nextValueText(TypeParam::name, "abc");
    this->point.ReadNV();
    EXPECT_EQ(this->log.lines, std::vector<std::string>{TypeParam::typeMismatchLine});
    EXPECT_EQ(this->point.Value(), 70);
    EXPECT_FALSE(this->point.Changed());
}

TYPED_TEST(TempPointTest, WritesEachFormatAsTheRightBytes) {
    const char* name = TypeParam::name;
    for (const auto& c : TypeParam::writeCases()) {
        this->setFormat(name, c.format);
        // Bytes 1,1 are set before each write so that a write which sent nothing fails the byte
        // check.
        this->setRaw(name, {1, 1});
        this->point.setValue(c.value);
        this->point.WriteNV();
        EXPECT_EQ(this->rawOf(name), c.raw) << c.format << " " << c.value;
        EXPECT_FALSE(this->point.Changed());
    }
    // Only the raw writes of a traced class leave lines.
    EXPECT_EQ(this->log.lines.empty(), TypeParam::rawWriteOf77Lines().empty());
}

TYPED_TEST(TempPointTest, RawWriteIsTracedByItsClass) {
    this->setFormat(TypeParam::name, "RAW");
    // For 77 under RAW, the traced class logs the partial and then the full byte text.
    this->point.setValue(77);
    this->point.WriteNV();
    EXPECT_EQ(this->log.lines, TypeParam::rawWriteOf77Lines());
    EXPECT_EQ(this->rawOf(TypeParam::name), TypeParam::rawOf77);
}

TYPED_TEST(TempPointTest, RawWriteBeyond16BitsSendsNothing) {
    const char* name = TypeParam::name;
    this->setFormat(name, "RAW");
    this->setRaw(name, {1, 2});
    // The traits' value is past the signed two-byte range in hundredths, such as 1000 F for
    // SNVT_temp_p; the overflow is logged, nothing is put, and the preset 1,2 stays.
    this->point.setValue(TypeParam::beyond16Bits);
    this->point.WriteNV();
    EXPECT_EQ(this->log.lines,
              std::vector<std::string>{"Error-Overflow Line 40 " + where(TypeParam::className, ".WriteNV")});
    EXPECT_EQ(this->putsTo(name), 0);
    EXPECT_EQ(this->rawOf(name), (Bytes{1, 2}));
}

TYPED_TEST(TempPointTest, WriteWithoutAssignmentSendsNothing) {
    // The read leaves nothing assigned, so the write makes no put.
    this->point.ReadNV();
    this->point.WriteNV();
    EXPECT_EQ(this->putsTo(TypeParam::name), 0);
    EXPECT_TRUE(this->log.lines.empty());
}

TYPED_TEST(TempPointTest, ReadDiscardsAPendingAssignment) {
    this->setRaw(TypeParam::name, {8, 202});
    // The read drops the pending 80 and takes the server value of 8,202.
    this->point.setValue(80);
    EXPECT_TRUE(this->point.Changed());
    this->point.ReadNV();
    EXPECT_FALSE(this->point.Changed());
    EXPECT_EQ(this->point.Value(), TypeParam::valueOf8_202);
}

TYPED_TEST(TempPointTest, FailedWriteClearsChangedAndIsNotRepeated) {
    const char* name = TypeParam::name;
    this->point.setValue(77);
    // The put fails once; Changed is cleared, so the second WriteNV does not retry and the put
    // count stays at the one failed attempt, while Value keeps 77.
    this->failNext("NetworkVariable.Value=", name, platform::lns::kErrDeviceNotOnline, "Device not online");
    this->point.WriteNV();
    EXPECT_EQ(this->log.lines, std::vector<std::string>{TypeParam::failedPutLine});
    EXPECT_FALSE(this->point.Changed());
    this->point.WriteNV();
    EXPECT_EQ(this->putsTo(name), 1);
    EXPECT_EQ(this->point.Value(), 77);
}

TYPED_TEST(TempPointTest, FailedReadClearsChanged) {
    this->point.setValue(77);
    // Failing the format-name get stops the read, clears the pending 77, and logs the class's
    // closed line first.
    this->failNext("NetworkVariable.FormatName", TypeParam::name, platform::lns::kErrNotOpen, "closed");
    this->point.ReadNV();
    EXPECT_FALSE(this->point.Changed());
    ASSERT_FALSE(this->log.lines.empty());
    EXPECT_EQ(this->log.lines[0], TypeParam::closedLine);
}

TYPED_TEST(TempPointTest, ValueNotAvailableIsReportedByItsClassAndTheLastTextParsedAgain) {
    const char* name = TypeParam::name;
    this->setRaw(name, {8, 202});
    this->point.ReadNV();
    // New bytes 0,0 are stored but the Value get fails, so the value still comes from the earlier
    // read of 8,202.
    this->setRaw(name, {0, 0});
    this->failNext("NetworkVariable.Value", name, platform::lns::kErrDeviceNotOnline, "Device not online");
    this->point.ReadNV();
    EXPECT_EQ(this->log.lines, TypeParam::notAvailableLines());
    EXPECT_EQ(this->point.Value(), TypeParam::valueOf8_202);
}

TYPED_TEST(TempPointTest, UnknownFormatOnReadForcesRawAndParsesTheNewText) {
    const char* name = TypeParam::name;
    this->setRaw(name, TypeParam::forcedRaw);
    // Bogus is scripted for two gets before the read forces RAW; the Data line shows the scripted
    // 72.5, but the value comes from the forced raw bytes, for example 10,0 = 78.08 for
    // SNVT_temp_p.
    this->nextFormatName(name, "Bogus");
    this->nextFormatName(name, "Bogus");
    this->nextValueText(name, "72.5");
    this->point.ReadNV();
    EXPECT_EQ(this->log.lines,
              (std::vector<std::string>{">Bogus< is an unsupported Format", "            Data = >72.5<",
                                        "            Attempting to force to >RAW< DSformatType...",
                                        "            Success"}));
    EXPECT_EQ(this->nv(name)->FormatName(), "RAW");
    EXPECT_NEAR(this->point.Value(), TypeParam::forcedValue, 1e-9);
}

TYPED_TEST(TempPointTest, UnknownFormatThatStaysLogsFailedAndKeepsTheValue) {
    this->point.setValue(60);
    // Every format-name get now returns Bogus, so forcing cannot show RAW; the last line reports
    // the failure and 60 stays.
    this->device.faults().returnText("NetworkVariable.FormatName", TypeParam::name, "Bogus");
    this->point.ReadNV();
    ASSERT_FALSE(this->log.lines.empty());
    EXPECT_EQ(this->log.lines.back(), "            Failed... DSFormatType = >Bogus<");
    EXPECT_EQ(this->point.Value(), 60);
}

TYPED_TEST(TempPointTest, UnknownFormatOnWriteForcesRawWithTheStrToNvLine) {
    const char* name = TypeParam::name;
    this->setRaw(name, {8, 202});
    this->point.ReadNV();
    this->clearLog();
    this->point.setValue(77);
    this->nextFormatName(name, "Bogus");
    this->point.WriteNV();
    // The StrToNV line, prefixed SNVT_temp- for both classes, quotes the text of the last read
    // rather than the 77 to be written; after the forced switch the value goes out raw, along with
    // the class's traces.
    const std::string vIN = TypeParam::textOf8_202;
    std::vector<std::string> expected{
        "SNVT_temp-StrToNV->Bogus< not supported for >" + vIN + "<", "            Data = >" + vIN + "<",
        "            Attempting to force to >RAW< DSformatType...", "            Success"};
    for (const auto& line : TypeParam::rawWriteOf77Lines())
        expected.push_back(line);
    EXPECT_EQ(this->log.lines, expected);
    EXPECT_EQ(this->rawOf(name), TypeParam::rawOf77);
}

TYPED_TEST(TempPointTest, SiSwitchesBetweenUsAndSi) {
    const char* name = TypeParam::name;
    this->point.setSI(true); // before the first read: only the flag
    EXPECT_EQ(this->nv(name)->FormatName(), TypeParam::defaultFormat);
    this->point.ReadNV();
    // After a read the switch changes the server's format to #SI, and setSI(false) changes it back
    // to #US.
    this->point.setSI(true);
    EXPECT_EQ(this->nv(name)->FormatName(), "SNVT_temp_p#SI");
    EXPECT_TRUE(this->point.SI());
    this->point.ReadNV();
    this->point.setSI(false);
    EXPECT_EQ(this->nv(name)->FormatName(), "SNVT_temp_p#US");
    EXPECT_FALSE(this->point.SI());

    // The plain name and RAW have no SI counterpart, so setSI leaves them as they are and neither
    // logs nor boxes anything.
    for (const char* unswitched : {"SNVT_temp_p", "RAW"}) {
        this->setFormat(name, unswitched);
        this->point.ReadNV();
        this->point.setSI(true);
        EXPECT_EQ(this->nv(name)->FormatName(), unswitched);
    }
    EXPECT_TRUE(this->log.lines.empty());
    EXPECT_TRUE(this->boxes->shown().empty());
}

TYPED_TEST(TempPointTest, ScopedDifferenceNameSwitchesWithoutABoxOnEveryPollAndReadsWithoutForcingRaw) {
    const char* name = TypeParam::name;
    // A scoped difference name keeps its scope when switched, becoming #SI with the same prefix on
    // each of three polls without a box; 0,100 then reads as 1 degree C.
    this->setFormat(name, "#0000000000000000[0].SNVT_temp_p#US_diff");
    this->setRaw(name, {0, 100});
    for (int poll = 0; poll < 3; ++poll) {
        this->point.ReadNV();
        this->point.setSI(true);
    }
    EXPECT_EQ(this->nv(name)->FormatName(), "#0000000000000000[0].SNVT_temp_p#SI");
    this->point.ReadNV();
    EXPECT_EQ(this->point.Value(), 1);
    EXPECT_TRUE(this->log.lines.empty());
    EXPECT_TRUE(this->boxes->shown().empty());
}

TYPED_TEST(TempPointTest, SetFormatTypeReportsServerErrorsByClassAndBoxesOthers) {
    const char* name = TypeParam::name;
    this->point.ReadNV();
    // kErrInvalidValue from the server is handled per class: SNVT_temp_p logs it, while the
    // difference class boxes it and reads the kept name back.
    this->failNext("NetworkVariable.FormatName=", name, platform::lns::kErrInvalidValue, "refused");
    this->point.setSI(true);
    EXPECT_EQ(this->log.lines, TypeParam::refusedSwitchLines());
    EXPECT_EQ(this->boxTexts(), TypeParam::refusedSwitchBoxes());

    // Any other error number, here 5, is boxed by both classes, and every box is titled
    // class.SetFormatType.
    this->failNext("NetworkVariable.FormatName=", name, 5, "Invalid procedure call or argument");
    this->point.setSI(true);
    auto boxes = TypeParam::refusedSwitchBoxes();
    boxes.push_back("Error - Invalid procedure call or argument Line 0");
    EXPECT_EQ(this->boxTexts(), boxes);
    for (const auto& box : this->boxes->shown())
        EXPECT_EQ(box.title, where(TypeParam::className, ".SetFormatType"));
}

TYPED_TEST(TempPointTest, BindFailurePassesToTheCallerAndAnUnboundReadReportsEachAccess) {
    typename TypeParam::Point unbound;
    unbound.setDevice(this->device.device());
    // Unlike SNVT_tod_event, this class lets the bind error reach the caller, but it still keeps
    // the name.
    EXPECT_THROW(unbound.setNvName("nviNoSuchPoint"), platform::runtime::PlatformError);
    EXPECT_EQ(unbound.NvName(), "nviNoSuchPoint");
    // Each access of the unbound variable logs the not-set line, three in all, followed by the
    // reset line; SI() throws instead.
    unbound.ReadNV();
    const std::string e91 = TypeParam::unboundReadLine;
    EXPECT_EQ(this->log.lines, (std::vector<std::string>{e91, e91, e91, TypeParam::reset}));
    EXPECT_THROW(unbound.SI(), platform::runtime::PlatformError);
}
