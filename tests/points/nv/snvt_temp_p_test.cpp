/*
 * Tests the SNVT_temp_p point, whose two device bytes are a signed 16-bit count of hundredths of a
 * degree Celsius. Value is shown in Fahrenheit under the #US, plain and RAW formats, in Celsius
 * under #SI, and as a difference without the 32 offset under #US_diff. The tests read and write
 * each format and check how rejected, overflowing and non-numeric texts leave the value. They also
 * check when Changed is cleared, how an unknown format is forced to RAW, and how setSI rewrites
 * the variable's format name. Results are seen through Value, SI, the device's bytes, its count of
 * puts, the log lines and the message boxes shown.
 */
#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_temp_p.h"
#include "tests/support/points/nv_point_fixture.h"

using points::nv::SNVT_temp_p;
using test_support::NvTestDevice;

namespace {
constexpr const char* kName = NvTestDevice::kTemp;
// Logged by ReadNV when a text does not have the shape its format needs.
constexpr const char* kReset = "SNVT_temp_p.ReadNV - Unsupported format. Reset format in browser..";
} // namespace

class SnvtTempPTest : public test_support::NvPointTest {
  protected:
    SNVT_temp_p point = bound<SNVT_temp_p>(kName);
};

// One read: the format the device holds, its bytes, and the Value and SI flag expected.
struct TempReadCase {
    const char* format;
    std::vector<std::uint8_t> raw;
    double value;
    bool si;
};

TEST_F(SnvtTempPTest, ReadsTheServersTextInEachFormat) {
    // {8, 202} is 8 * 256 + 202 = 2250 hundredths, or 22.5 C, which shows as 72.5 F. RAW {10, 0}
    // is 2560, so 25.6 C or 78.08 F. {255, 255} is -1, so -0.01 C or 31.982 F. {127, 255} is
    // 32767, so 327.67 C or 621.806 F. Under #US_diff, {0, 100} is 1 C, or 1.8 without the 32
    // offset. "Raw" in mixed case is still taken as RAW.
    const TempReadCase cases[] = {
        {"SNVT_temp_p#US", {8, 202}, 72.5, false},
        {"SNVT_temp_p#SI", {8, 202}, 22.5, true},
        {"SNVT_temp_p", {0, 0}, 32, false},
        {"SNVT_temp_p#US_diff", {0, 100}, 1.8, false},
        {"RAW", {10, 0}, 78.08, false},
        {"RAW", {255, 255}, 31.982, false},
        {"RAW", {127, 255}, 621.806, false},
        {"Raw", {0, 0}, 32, false},
        {"#0000000000000000[0].SNVT_temp_p#US_diff", {0, 100}, 1.8, false},
    };
    for (const auto& c : cases) {
        setFormat(kName, c.format);
        setRaw(kName, c.raw);
        point.ReadNV();
        EXPECT_NEAR(point.Value(), c.value, 1e-9) << c.format;
        EXPECT_EQ(point.SI(), c.si) << c.format;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtTempPTest, FormattedTextWithTabsIsRefusedWithCaseLines) {
    setRaw(kName, {8, 202});
    setFormat(kName, "SNVT_temp_p#SI");
    // A first good read under #SI sets 22.5, so the rejected text below can be seen to keep it.
    point.ReadNV();
    clearLog();
    nextValueText(kName, "1\t2");
    point.ReadNV();
    // For "1\t2", the Case 1 line shows the text before the tab and the text after it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Case 1-Delimiters in vIN=>1< tEnd=2", kReset}));
    EXPECT_EQ(point.Value(), 22.5);

    clearLog();
    setFormat(kName, "SNVT_temp_p#US");
    // Seven tabs give five Case 2 lines, followed by the reset line.
    nextValueText(kName, "\t\t\t\t\t\t\t");
    point.ReadNV();
    ASSERT_EQ(log.lines.size(), 6u);
    EXPECT_EQ(log.lines[0], "Case 2-Delimiters in vIN=>1< tEnd=1");
    EXPECT_EQ(log.lines[4], "Case 2-Delimiters in vIN=>5< tEnd=5");
    EXPECT_EQ(log.lines[5], kReset);
}

TEST_F(SnvtTempPTest, RawTextWithoutTabOrWithBadBytes) {
    // A RAW text without a tab is refused with only the reset line, and neither Value nor Changed
    // moves.
    setFormat(kName, "RAW");
    point.setValue(50);
    nextValueText(kName, "77");
    point.ReadNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{kReset});
    EXPECT_EQ(point.Value(), 50);
    EXPECT_FALSE(point.Changed());

    clearLog();
    // 300 is no byte, so an overflow is logged. The second byte alone gives 100 hundredths, which
    // is 1 C or 33.8 F.
    nextValueText(kName, "300\t100");
    point.ReadNV();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Err.Number(6)-Overflow Line 40 SNVT_temp_p.ReadNV >nviSpaceTemp<"});
    EXPECT_NEAR(point.Value(), 33.8, 1e-9); // the bad byte counts as 0
}

TEST_F(SnvtTempPTest, NonNumericFormattedTextKeepsTheValue) {
    // Text that is not a number logs a type mismatch and keeps both the value and a cleared
    // Changed.
    setFormat(kName, "SNVT_temp_p#US");
    point.setValue(70);
    nextValueText(kName, "abc");
    point.ReadNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "Err.Number(13)-Type mismatch Line 40 SNVT_temp_p.ReadNV >nviSpaceTemp<"});
    EXPECT_EQ(point.Value(), 70);
    EXPECT_FALSE(point.Changed());
}

struct TempWriteCase {
    const char* format;
    double value;
    std::vector<std::uint8_t> raw;
};

TEST_F(SnvtTempPTest, WritesEachFormatAsTheRightBytes) {
    // 77 F is 25 C, or 2500 = 9 * 256 + 196 hundredths, so it matches 25 under #SI. 14 F is -10 C,
    // or -1000 hundredths, sent as 64536 = 252 * 256 + 24.
    const TempWriteCase cases[] = {
        {"SNVT_temp_p#US", 77, {9, 196}},
        {"SNVT_temp_p#SI", 25, {9, 196}},
        {"SNVT_temp_p", 32, {0, 0}},
        {"RAW", 77, {9, 196}},
        {"RAW", 32, {0, 0}},
        {"RAW", 14, {252, 24}},
        {"Raw", 77, {9, 196}},
    };
    for (const auto& c : cases) {
        setFormat(kName, c.format);
        // The bytes are reset before each case so that a matching result can only come from that
        // case's own put.
        setRaw(kName, {1, 1});
        point.setValue(c.value);
        point.WriteNV();
        EXPECT_EQ(rawOf(kName), c.raw) << c.format << " " << c.value;
        EXPECT_FALSE(point.Changed());
    }
}

TEST_F(SnvtTempPTest, RawWriteLogsVOutTwice) {
    setFormat(kName, "RAW");
    point.setValue(77);
    point.WriteNV();
    // One vOut line is logged after the first byte and its tab, and another after both bytes.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_temp_p.WriteNV - vOut>9\t<",
                                                   "SNVT_temp_p.WriteNV - vOut>9\t196<"}));
}

TEST_F(SnvtTempPTest, RawWriteOfATemperatureBeyond16BitsSendsNothing) {
    setFormat(kName, "RAW");
    setRaw(kName, {1, 2});
    // 1000 F is (1000 - 32) / 1.8 = 537.78 C, which is beyond the 32767 a signed 16-bit field
    // holds.
    point.setValue(1000); // 53777 hundredths
    point.WriteNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 40 SNVT_temp_p.WriteNV"});
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{1, 2}));
}

// Unlike SNVT_switch, a write with no setter called since the read neither puts nor logs anything.
TEST_F(SnvtTempPTest, WriteWithoutAssignmentSendsNothing) {
    point.ReadNV();
    point.WriteNV();
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtTempPTest, ReadDiscardsAPendingAssignment) {
    setRaw(kName, {8, 202});
    // The pending 80 is dropped by the read, which takes 72.5 from the bytes.
    point.setValue(80);
    EXPECT_TRUE(point.Changed());
    point.ReadNV();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(point.Value(), 72.5);
}

TEST_F(SnvtTempPTest, FailedWriteClearsChangedAndIsNotRepeated) {
    point.setValue(77);
    failNext("NetworkVariable.Value=", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.WriteNV();
    // The failed put is logged and Changed is cleared, so the second WriteNV has nothing pending
    // to send.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Device not online Line 22 SNVT_temp_p.WriteNV"});
    EXPECT_FALSE(point.Changed());
    point.WriteNV();
    EXPECT_EQ(putsTo(kName), 1);
    EXPECT_EQ(point.Value(), 77);
}

TEST_F(SnvtTempPTest, FailedReadClearsChanged) {
    point.setValue(77);
    // A failing format name query is logged with the server's error number, and Changed is still
    // cleared.
    failNext("NetworkVariable.FormatName", kName, platform::lns::kErrNotOpen, "closed");
    point.ReadNV();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(log.lines[0], "Err.Number(-2147203302)-closed Line 0 SNVT_temp_p.ReadNV >nviSpaceTemp<");
}

// After a good read, a device that is not online logs nothing, and the last text, 72.50, is parsed
// again. The new {0, 0} bytes are therefore not seen.
TEST_F(SnvtTempPTest, ValueNotAvailableIsSilentAndTheLastTextParsedAgain) {
    setRaw(kName, {8, 202});
    point.ReadNV();
    setRaw(kName, {0, 0});
    failNext("NetworkVariable.Value", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.ReadNV();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(point.Value(), 72.5);
}

TEST_F(SnvtTempPTest, UnknownFormatOnReadForcesRawAndParsesTheNewText) {
    setRaw(kName, {10, 0});
    // Each read here asks for the format name twice, so "Bogus" is queued twice.
    nextFormatName(kName, "Bogus");
    nextFormatName(kName, "Bogus");
    nextValueText(kName, "72.5");
    // After RAW is forced, the queued "72.5" is not the value used: 78.08 comes from the bytes
    // {10, 0}, and the variable is left in RAW.
    point.ReadNV();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{">Bogus< is an unsupported Format", "            Data = >72.5<",
                                        "            Attempting to force to >RAW< DSformatType...",
                                        "            Success"}));
    EXPECT_EQ(nv(kName)->FormatName(), "RAW");
    EXPECT_NEAR(point.Value(), 78.08, 1e-9);
}

TEST_F(SnvtTempPTest, UnknownFormatThatStaysLogsFailedAndKeepsTheValue) {
    point.setValue(60);
    // returnText keeps the format name answering "Bogus", so forcing RAW fails and the earlier
    // value of 60 stays.
    device.faults().returnText("NetworkVariable.FormatName", kName, "Bogus");
    point.ReadNV();
    EXPECT_EQ(log.lines.back(), "            Failed... DSFormatType = >Bogus<");
    EXPECT_EQ(point.Value(), 60);
}

TEST_F(SnvtTempPTest, UnknownFormatOnWriteForcesRawWithTheStrToNvLine) {
    setRaw(kName, {8, 202});
    // The StrToNV line carries the text of the last read. After forcing, the RAW path logs its two
    // vOut lines and puts 77 F as {9, 196}.
    point.ReadNV(); // vIN "72.50"
    clearLog();
    point.setValue(77);
    nextFormatName(kName, "Bogus");
    point.WriteNV();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_temp-StrToNV->Bogus< not supported for >72.50<",
                                                   "            Data = >72.50<",
                                                   "            Attempting to force to >RAW< DSformatType...",
                                                   "            Success", "SNVT_temp_p.WriteNV - vOut>9\t<",
                                                   "SNVT_temp_p.WriteNV - vOut>9\t196<"}));
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{9, 196}));
}

TEST_F(SnvtTempPTest, SiSwitchesBetweenUsAndSi) {
    // setSI before any read sets only the flag. After a read it rewrites #US to #SI and back,
    // while plain and RAW names are left as they are, with no log lines or message boxes.
    point.setSI(true); // before the first read: only the flag
    EXPECT_EQ(nv(kName)->FormatName(), "SNVT_temp_p#US");
    point.ReadNV();
    point.setSI(true);
    EXPECT_EQ(nv(kName)->FormatName(), "SNVT_temp_p#SI");
    EXPECT_TRUE(point.SI());
    point.ReadNV();
    point.setSI(false);
    EXPECT_EQ(nv(kName)->FormatName(), "SNVT_temp_p#US");
    EXPECT_FALSE(point.SI());

    for (const char* unswitched : {"SNVT_temp_p", "RAW"}) {
        setFormat(kName, unswitched);
        point.ReadNV();
        point.setSI(true);
        EXPECT_EQ(nv(kName)->FormatName(), unswitched);
    }
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(SnvtTempPTest, SiOnTheScopedDifferenceNameKeepsTheScopeAndReadsWithoutForcingRaw) {
    // setSI keeps the scope prefix and replaces "#US_diff" with "#SI". The next read then takes
    // {0, 100} as 1 C, without forcing RAW.
    setFormat(kName, "#0000000000000000[0].SNVT_temp_p#US_diff");
    setRaw(kName, {0, 100});
    point.ReadNV();
    point.setSI(true);
    EXPECT_EQ(nv(kName)->FormatName(), "#0000000000000000[0].SNVT_temp_p#SI");
    point.ReadNV();
    EXPECT_EQ(point.Value(), 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(SnvtTempPTest, SetFormatTypeLogsServerErrorsAndBoxesOthers) {
    point.ReadNV();
    // An invalid-value error from the server is logged with its error number. The next failure
    // carries error number 5 and is shown in a titled message box instead.
    failNext("NetworkVariable.FormatName=", kName, platform::lns::kErrInvalidValue, "refused");
    point.setSI(true);
    EXPECT_EQ(log.lines,
              std::vector<std::string>{
                  "Err.Number(-2147203301)-refused Line 0 SNVT_temp_p.SetFormatType >nviSpaceTemp<"});
    EXPECT_TRUE(boxes->shown().empty());

    failNext("NetworkVariable.FormatName=", kName, 5, "Invalid procedure call or argument");
    point.setSI(true);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].title, "SNVT_temp_p.SetFormatType");
    EXPECT_EQ(boxes->shown()[0].text, "Error - Invalid procedure call or argument Line 0");
}

TEST_F(SnvtTempPTest, BindFailurePassesToTheCallerAndAnUnboundReadReportsEachAccess) {
    SNVT_temp_p unbound;
    // With a device set, an unknown name still throws from setNvName, yet NvName keeps that name.
    unbound.setDevice(device.device());
    EXPECT_THROW(unbound.setNvName("nviNoSuchPoint"), platform::runtime::PlatformError);
    EXPECT_EQ(unbound.NvName(), "nviNoSuchPoint");
    unbound.ReadNV();
    const std::string e91 =
        "Err.Number(91)-Object variable or With block variable not set Line 0 SNVT_temp_p.ReadNV "
        ">nviNoSuchPoint<";
    // The read logs the not-set error three times before the reset line, and SI throws on the
    // unbound point.
    EXPECT_EQ(log.lines, (std::vector<std::string>{e91, e91, e91, kReset}));
    EXPECT_THROW(unbound.SI(), platform::runtime::PlatformError);
}
