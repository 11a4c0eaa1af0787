// UCPTtemp_p (an absolute temperature, raw tenths of a degree Celsius) and
// UCPTtemp_Dif_p (a difference, raw hundredths, also as packed hexadecimal)
// through the object server: formatted and raw reads, the comma and
// unknown-format paths, writes in every form, the unit switch. What differs
// between the two is in their traits.

#include "platform/lns/lns_errors.h"
#include "points/cp/ucpt_temp_dif_p.h"
#include "points/cp/ucpt_temp_p.h"
#include "tests/support/points/cp_fixture.h"

#include <string>
#include <vector>

using platform::lns::codecs::Bytes;
using points::cp::UCPTtemp_Dif_p;
using points::cp::UCPTtemp_p;

namespace test_support {
namespace {

// A raw read: bytes put on the object server, or the value text it returns.
struct RawCase {
    // Put on the object server when text is empty, and ignored otherwise.
    Bytes bytes;
    // The value text returned to the next read; when it is empty, the bytes are read instead.
    std::string text;
    // The Fahrenheit value the read must give.
    double value;
};

// A value text the raw read refuses, and the lines it logs.
struct RefusedRaw {
    std::string text;
    std::vector<std::string> lines;
};

// UCPTtemp_p: raw is a signed 16-bit count of tenths of a Celsius degree, and Fahrenheit is C *
// 1.8 + 32. Its demo bytes 0,20 are 2.0 C, or 35.6 F.
struct TempTraits {
    using Point = UCPTtemp_p;
    static constexpr const char* kName = "UCPTlowTempProt";
    static constexpr const char* kClass = "UCPTtemp_p";
    // The demo's value: its raw bytes and its text under "#US".
    static Bytes demoBytes() { return {0, 20}; }
    static constexpr const char* kDemoText = "35.60";
    // Formatted reads under "#US" and "#SI".
    static constexpr const char* kUsText = "45";
    static constexpr double kUsValue = 45;
    static constexpr const char* kSiText = "45";
    static constexpr double kSiValue = 45;
    // The demo's value read under "#SI".
    static constexpr double kSiDemoValue = 2;
    // Raw reads, and what each logs.
    static std::vector<RawCase> rawCases() {
        // 0,200 is 20.0 C, or 68 F. 1,194 is 450, which is 45 C or 113 F. 255,56 is -200, which is
        // -20 C or -4 F. 0,0 is 32 F.
        return {{{0, 200}, "", 68}, {{1, 194}, "", 113}, {{255, 56}, "", -4}, {{0, 0}, "", 32}};
    }
    // Raw reads of this class log nothing.
    static std::vector<std::string> rawReadLines() { return {}; }
    // The value of the raw bytes 0 and 200.
    static constexpr double kRaw200Value = 68;
    // Raw value text is refused as an unsupported format, whether it is one number or three bytes.
    static std::vector<RefusedRaw> refusedRaw() {
        const std::string unsupported =
            "UCPTtemp_p.ReadNV(UCPTlowTempProt)-Unsupported format RAW. Reset format in browser..";
        return {{"200", {unsupported}}, {"0\t0\t200", {unsupported}}};
    }
    // A formatted text with a comma: the format it is read in (bare "#US"
    // when unset), the text read before it, the value kept and the lines.
    static constexpr const char* kCommaFormatSuffix = "#SI";
    static constexpr const char* kCommaPriorText = "1";
    static constexpr const char* kCommaText = "21,5";
    static constexpr double kCommaKeptValue = 1;
    static std::vector<std::string> commaLines() {
        return {"UCPTtemp_p - Delimiters in vIN=>1< tEnd=3",
                "UCPTtemp_p.ReadNV - Attempting to force to UCPTlowTempProt#US",
                "UCPTtemp_p.ReadNV - Data Format Error."};
    }
    // The failed comma read forces the bare "#US" name, even though the read was made under "#SI".
    static constexpr const char* kCommaFormatAfter = "UCPTlowTempProt#US";
    // A format the class does not know, on a read: the read before it (none
    // when unset), the value, lines and format after it, and the value the
    // next read gives.
    static constexpr const char* kUnknownName = "SNVT_temp_p#US";
    static constexpr const char* kUnknownPriorText = "7";
    static constexpr double kUnknownValue = 7;
    static std::vector<std::string> unknownLines() {
        return {"UCPTtemp_p.ReadNV - Unsupported Format", "            Data = >2.0<",
                "            Attempting to force to >RAW< FormatName...", "            Success",
                "UCPTtemp_p.ReadNV(UCPTlowTempProt)-Unsupported format UCPTlowTempProt#US. "
                "Reset format in browser.."};
    }
    static constexpr const char* kUnknownFormatAfter = "UCPTlowTempProt#US";
    // Under "#US" the next read gives the demo's 2.0 C as 35.6 F.
    static constexpr double kUnknownNextValue = 35.6;
    // Formatted write: value and the bytes stored.
    static constexpr double kFormattedWriteValue = 72.5;
    static Bytes formattedWriteBytes() { return {0, 225}; } // 22.5 C
    // The label in the report of a refused formatted put.
    static constexpr int kFormattedPutLabel = 10;
    // Raw write: the value that is raw 0 and 200, read in Fahrenheit and in
    // Celsius; raw words that write back unchanged; a value the field cannot
    // hold and the label of its report.
    static constexpr double kRaw200Fahrenheit = 68;
    // 20 C is 200 tenths, the same raw 0,200 as 68 F.
    static constexpr double kRaw200Celsius = 20;
    // Words that must write back unchanged: 450, -200, 1, and the largest and smallest signed
    // 16-bit counts.
    static std::vector<Bytes> roundTripBytes() { return {{1, 194}, {255, 56}, {0, 1}, {127, 255}, {128, 0}}; }
    static constexpr double kOverflowValue = 6000; // 3315.6 C, beyond a signed 16-bit count of tenths
    static constexpr int kRawWriteLabel = 10;
    // Some other value to write.
    static constexpr double kOtherValue = 50;
    // Written under "#US" (and raw) and under "#SI", then read back.
    static constexpr double kUsRoundTrip = 40.1;
    static constexpr double kSiRoundTrip = 4.5;
};

// UCPTtemp_Dif_p is a difference, so Fahrenheit is C * 1.8 with no offset, and raw is in
// hundredths. The demo bytes 0,56 are 0.56 C, or 1.008 F, shown as "1.01".
struct DifTraits {
    using Point = UCPTtemp_Dif_p;
    static constexpr const char* kName = "UCPToccDiff";
    static constexpr const char* kClass = "UCPTtemp_Dif_p";
    static Bytes demoBytes() { return {0, 56}; }
    static constexpr const char* kDemoText = "1.01";
    static constexpr const char* kUsText = "3";
    static constexpr double kUsValue = 3;
    static constexpr const char* kSiText = "1.5";
    static constexpr double kSiValue = 1.5;
    static constexpr double kSiDemoValue = 0.56;
    static std::vector<RawCase> rawCases() {
        // Raw text may be tab-separated bytes or a hexadecimal word. 0,200, "00C8" and "c8" are
        // all 200 hundredths, 2 C, or 3.6 F. 1,44 is 300, giving 5.4 F. 255,56 is -200 and "FFFF"
        // is -1, giving -3.6 and -0.018 F.
        return {{{}, "0\t200", 3.6}, {{}, "1\t44", 5.4},   {{}, "255\t56", -3.6},
                {{}, "00C8", 3.6},   {{}, "FFFF", -0.018}, {{}, "c8", 3.6}};
    }
    static constexpr const char* kRawNotYet =
        "UCPTtemp_Dif_p.ReadNV - RAW type not yet supported force to another type?";
    static constexpr const char* kUnsupported =
        "UCPTtemp_Dif_p.ReadCP - Unsupported format. Reset format in browser..";
    // Every raw read of this class logs kRawNotYet, even one that succeeds.
    static std::vector<std::string> rawReadLines() { return {kRawNotYet}; }
    static constexpr double kRaw200Value = 3.6;
    // Three bytes, non-hexadecimal text and a five-digit hexadecimal word are all refused. The
    // last two are refused as a type mismatch.
    static std::vector<RefusedRaw> refusedRaw() {
        return {{"0\t0\t200", {kRawNotYet, kUnsupported}},
                {"ZZ", {kRawNotYet, "Error-Type mismatch Line 75 UCPTtemp_Dif_p.ReadNV"}},
                {"10000", {kRawNotYet, "Error-Type mismatch Line 75 UCPTtemp_Dif_p.ReadNV"}}};
    }
    // With no format set and no prior read, the comma read keeps the initial value 0.
    static constexpr const char* kCommaFormatSuffix = nullptr;
    static constexpr const char* kCommaPriorText = nullptr;
    static constexpr const char* kCommaText = "1,5";
    static constexpr double kCommaKeptValue = 0;
    static std::vector<std::string> commaLines() {
        return {kUnsupported, "UCPTtemp_Dif_p.ReadCP - Data Format Error."};
    }
    static constexpr const char* kCommaFormatAfter = "UCPToccDiff#US";
    static constexpr const char* kUnknownName = "SNVT_temp_diff_p#US";
    static constexpr const char* kUnknownPriorText = nullptr;
    static constexpr double kUnknownValue = 1.008; // 56 hundredths
    static std::vector<std::string> unknownLines() {
        return {"UCPTtemp_Dif_p.ReadCP - Unsupported Format <SNVT_temp_diff_p#US>",
                "            Data = >1.01<", "            Attempting to force to >RAW< FormatName...",
                "            Success", kRawNotYet};
    }
    // Unlike UCPTtemp_p, the forced RAW name stays, so this read and the next both give the demo
    // bytes as 1.008.
    static constexpr const char* kUnknownFormatAfter = "RAW";
    static constexpr double kUnknownNextValue = 1.008;
    static constexpr double kFormattedWriteValue = 4;
    static Bytes formattedWriteBytes() { return {0, 222}; } // 4 / 1.8 = 2.22 C
    // The label in the report of a refused formatted put.
    static constexpr int kFormattedPutLabel = 40;
    static constexpr double kRaw200Fahrenheit = 3.6;
    // 2 C is 200 hundredths, which is raw 0,200.
    static constexpr double kRaw200Celsius = 2;
    static std::vector<Bytes> roundTripBytes() { return {{1, 44}, {255, 56}, {0, 1}, {127, 255}, {128, 0}}; }
    static constexpr double kOverflowValue = 600; // 333 C degrees: beyond 327.67
    // The label of the overflow report on a raw write.
    static constexpr int kRawWriteLabel = 50;
    static constexpr double kOtherValue = 5.4;
    static constexpr double kUsRoundTrip = 2.7;
    static constexpr double kSiRoundTrip = 1.25;
};

// One fixture serves both classes. Every test takes its values and expectations from T, so a
// difference between the classes lives only in the traits.
template <class T> class TemperaturePropertyTest : public WshpPropertyTest<typename T::Point> {
  protected:
    TemperaturePropertyTest() : WshpPropertyTest<typename T::Point>(T::kName) {}

    // The property name with a format suffix, for example "UCPTlowTempProt#SI".
    static std::string named(const char* suffix) { return std::string(T::kName) + suffix; }
    // A log line that starts with the class name, such as "UCPTtemp_p.WriteNV - vOut>0\t<".
    static std::string line(const std::string& tail) { return T::kClass + tail; }
    std::vector<std::string>& logLines() { return this->log.lines; }
    // Makes the FormatName lookup return the unknown name, either once or on every call. Always
    // also defeats the forced switch.
    void unknownFormatName(platform::lns::Times times) {
        this->faults().returnText("ConfigProperty.FormatName", T::kName, T::kUnknownName, times);
    }
};

using TemperatureTraits = ::testing::Types<TempTraits, DifTraits>;
TYPED_TEST_SUITE(TemperaturePropertyTest, TemperatureTraits);

// The formatted text is taken as it is, in the unit of the name: "#US" leaves SI() false and "#SI"
// sets it. Neither logs.
TYPED_TEST(TemperaturePropertyTest, FormattedReadTakesTheNumberInTheFormatsUnit) {
    using T = TypeParam;
    auto& point = this->point;
    this->nextValueText(T::kName, T::kUsText);
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), T::kUsValue);
    EXPECT_FALSE(point.SI());

    this->setFormat(this->named("#SI"));
    this->nextValueText(T::kName, T::kSiText);
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), T::kSiValue);
    EXPECT_TRUE(point.SI());
    EXPECT_TRUE(this->logLines().empty());
}

// Each case either puts bytes or returns value text, and the value read must match the traits'
// Fahrenheit figure to within 1e-9.
TYPED_TEST(TemperaturePropertyTest, RawReadIsTheCountOfCelsiusStepsShownInFahrenheit) {
    using T = TypeParam;
    auto& point = this->point;
    this->setFormat("RAW");
    for (const RawCase& c : T::rawCases()) {
        this->clearLog();
        if (c.text.empty())
            this->setRaw(c.bytes);
        else
            this->nextValueText(T::kName, c.text);
        point.ReadCP();
        EXPECT_NEAR(point.Value(), c.value, 1e-9) << c.text << " " << testing::PrintToString(c.bytes);
        EXPECT_EQ(this->logLines(), T::rawReadLines()) << c.text;
    }
}

// Starting from raw 0,200, each refused text keeps the value that 0,200 gave and logs the traits'
// lines.
TYPED_TEST(TemperaturePropertyTest, RawTextsThatDoNotParseKeepTheValue) {
    using T = TypeParam;
    auto& point = this->point;
    this->setFormat("RAW");
    this->setRaw({0, 200});
    point.ReadCP();
    for (const RefusedRaw& c : T::refusedRaw()) {
        this->clearLog();
        this->nextValueText(T::kName, c.text);
        point.ReadCP();
        EXPECT_DOUBLE_EQ(point.Value(), T::kRaw200Value) << c.text;
        EXPECT_EQ(this->logLines(), c.lines) << c.text;
    }
}

// In "300\t200", 300 is no byte and counts as zero, so the word read is 0,200. The overflow line
// comes after any raw-read line the class logs.
TYPED_TEST(TemperaturePropertyTest, RawByteThatIsNoByteCountsAsZero) {
    using T = TypeParam;
    this->setFormat("RAW");
    this->nextValueText(T::kName, "300\t200");
    this->point.ReadCP();
    EXPECT_DOUBLE_EQ(this->point.Value(), T::kRaw200Value);
    auto expected = T::rawReadLines();
    expected.push_back("Error-Overflow Line 62 " + this->line(".ReadNV"));
    EXPECT_EQ(this->logLines(), expected);
}

// A comma in formatted text is refused: the value of the prior read, or 0, stays, and the name is
// forced to the bare "#US".
TYPED_TEST(TemperaturePropertyTest, CommaInFormattedTextKeepsTheValue) {
    using T = TypeParam;
    auto& point = this->point;
    if (T::kCommaFormatSuffix)
        this->setFormat(this->named(T::kCommaFormatSuffix));
    if (T::kCommaPriorText) {
        this->nextValueText(T::kName, T::kCommaPriorText);
        point.ReadCP();
    }
    this->nextValueText(T::kName, T::kCommaText);
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), T::kCommaKeptValue);
    EXPECT_EQ(this->logLines(), T::commaLines());
    EXPECT_EQ(this->wshp(T::kName)->FormatName(), T::kCommaFormatAfter);
}

// A read under an unknown name is logged and the name is forced away. The next read shows what the
// new name gives.
TYPED_TEST(TemperaturePropertyTest, UnknownFormatOnReadIsSwitchedAway) {
    using T = TypeParam;
    auto& point = this->point;
    if (T::kUnknownPriorText) {
        this->setFormat(this->named("#SI"));
        this->nextValueText(T::kName, T::kUnknownPriorText);
        point.ReadCP();
    }
    this->unknownFormatName(platform::lns::Times::Once);
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), T::kUnknownValue);
    EXPECT_EQ(this->logLines(), T::unknownLines());
    EXPECT_EQ(this->wshp(T::kName)->FormatName(), T::kUnknownFormatAfter);
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), T::kUnknownNextValue);
}

// When the name cannot be switched, the fourth line reports the unknown name kept, and the value
// stays at its initial 0.
TYPED_TEST(TemperaturePropertyTest, UnknownFormatThatCannotBeSwitchedLogsTheNameKept) {
    using T = TypeParam;
    this->unknownFormatName(platform::lns::Times::Always);
    this->point.ReadCP();
    EXPECT_DOUBLE_EQ(this->point.Value(), 0);
    ASSERT_EQ(this->logLines().size(), 4u);
    EXPECT_EQ(this->logLines()[3],
              std::string("            Failed... FormatName = >") + T::kUnknownName + "<");
}

TYPED_TEST(TemperaturePropertyTest, WriteWithoutChangeMakesNoCall) {
    this->point.ReadCP();
    this->faults().clearCalls();
    this->point.WriteCP();
    EXPECT_EQ(this->callsTo(TypeParam::kName), 0);
    EXPECT_FALSE(this->point.Changed());
}

// Under the default "#US" name, the Fahrenheit number goes out as text and is stored as Celsius
// counts, as the traits list.
TYPED_TEST(TemperaturePropertyTest, FormattedWritePutsTheNumber) {
    using T = TypeParam;
    auto& point = this->point;
    point.setValue(T::kFormattedWriteValue);
    EXPECT_TRUE(point.Changed());
    point.WriteCP();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(this->raw(), T::formattedWriteBytes());
    EXPECT_TRUE(this->logLines().empty());
}

// A raw write logs one vOut line per byte as its text grows, and turns kRaw200Fahrenheit back into
// exactly 0,200.
TYPED_TEST(TemperaturePropertyTest, RawWriteIsTheExactInverseOfTheRawRead) {
    using T = TypeParam;
    auto& point = this->point;
    this->setFormat("RAW");
    point.setValue(T::kRaw200Fahrenheit);
    point.WriteCP();
    EXPECT_EQ(this->raw(), (Bytes{0, 200}));
    EXPECT_EQ(this->logLines(), (std::vector<std::string>{this->line(".WriteNV - vOut>0\t<"),
                                                          this->line(".WriteNV - vOut>0\t200<")}));

    // Each word is read, reassigned unchanged, and written over a reset 0,0. It must come back
    // identical, so the read and write conversions are inverse even at the 16-bit edges.
    for (const Bytes& bytes : T::roundTripBytes()) {
        this->setRaw(bytes);
        point.ReadCP();
        point.setValue(point.Value());
        this->setRaw({0, 0});
        point.WriteCP();
        EXPECT_EQ(this->raw(), bytes);
    }
}

// After a read under "#SI" the value is Celsius, so the raw write only scales it: 20 C gives 200
// tenths, and 2 C gives 200 hundredths.
TYPED_TEST(TemperaturePropertyTest, RawWriteOfAValueReadInCelsiusConvertsFromCelsius) {
    using T = TypeParam;
    auto& point = this->point;
    this->setFormat(this->named("#SI"));
    point.ReadCP();
    ASSERT_DOUBLE_EQ(point.Value(), T::kSiDemoValue);
    this->setFormat("RAW");
    point.setValue(T::kRaw200Celsius);
    point.WriteCP();
    EXPECT_EQ(this->raw(), (Bytes{0, 200}));
}

// A count that overflows puts nothing and leaves the demo bytes in place. It logs one overflow
// line with the class's label and still clears Changed.
TYPED_TEST(TemperaturePropertyTest, RawWriteOfAValueTheFieldCannotHoldPutsNothing) {
    using T = TypeParam;
    auto& point = this->point;
    this->setFormat("RAW");
    point.setValue(T::kOverflowValue);
    point.WriteCP();
    EXPECT_EQ(this->raw(), T::demoBytes());
    EXPECT_EQ(this->putsTo(T::kName), 0);
    EXPECT_EQ(this->logLines(),
              std::vector<std::string>{"Error-Overflow Line " + std::to_string(T::kRawWriteLabel) + " " +
                                       this->line(".WriteNV")});
    EXPECT_FALSE(point.Changed());
}

// A write under an unknown name logs the demo text, forces RAW and writes kRaw200Fahrenheit as raw
// 0,200.
TYPED_TEST(TemperaturePropertyTest, UnknownFormatOnWriteSwitchesToRawAndWritesRaw) {
    using T = TypeParam;
    auto& point = this->point;
    point.ReadCP();
    this->unknownFormatName(platform::lns::Times::Once);
    point.setValue(T::kRaw200Fahrenheit);
    point.WriteCP();
    EXPECT_EQ(this->wshp(T::kName)->FormatName(), "RAW");
    EXPECT_EQ(this->raw(), (Bytes{0, 200}));
    const std::string demoText = T::kDemoText;
    EXPECT_EQ(
        this->logLines(),
        (std::vector<std::string>{
            std::string("UCPTtemp-StrToNV->") + T::kUnknownName + "< not supported for >" + demoText + "<",
            "            Data = >" + demoText + "<", "            Attempting to force to >RAW< FormatName...",
            "            Success", this->line(".WriteNV - vOut>0\t<"),
            this->line(".WriteNV - vOut>0\t200<")}));
}

// If the name cannot be switched, the write logs the name kept, puts nothing and still clears
// Changed.
TYPED_TEST(TemperaturePropertyTest, UnknownFormatThatCannotBeSwitchedOnWritePutsNothing) {
    using T = TypeParam;
    auto& point = this->point;
    point.ReadCP();
    this->faults().clearCalls();
    this->unknownFormatName(platform::lns::Times::Always);
    point.setValue(T::kOtherValue);
    point.WriteCP();
    EXPECT_EQ(this->putsTo(T::kName), 0);
    EXPECT_EQ(this->logLines().back(),
              std::string("            Failed... FormatName = >") + T::kUnknownName + "<");
    EXPECT_FALSE(point.Changed());
}

// A refused put logs one line in the class's form and clears Changed, so the next WriteCP sends
// nothing.
TYPED_TEST(TemperaturePropertyTest, FailedPutIsLoggedAndNotRetried) {
    using T = TypeParam;
    auto& point = this->point;
    this->failNext("ConfigProperty.Value=", T::kName, platform::lns::kErrInvalidValue, "Refused");
    point.setValue(T::kOtherValue);
    point.WriteCP();
    EXPECT_EQ(this->logLines(),
              std::vector<std::string>{"Error-Refused Line " + std::to_string(T::kFormattedPutLabel) + " " +
                                       this->line(".WriteNV")});
    EXPECT_FALSE(point.Changed());
    this->faults().clearCalls();
    point.WriteCP();
    EXPECT_EQ(this->putsTo(T::kName), 0);
}

// setSI acts on the name the last ReadCP saw, and changes it only between "#US" and "#SI".
TYPED_TEST(TemperaturePropertyTest, UnitSwitchWorksOnTheNameOfTheLastRead) {
    using T = TypeParam;
    auto& point = this->point;
    point.setSI(true); // before any read: only the flag
    EXPECT_EQ(this->wshp(T::kName)->FormatName(), this->named("#US"));

    point.ReadCP();
    point.setSI(true);
    EXPECT_EQ(this->wshp(T::kName)->FormatName(), this->named("#SI"));
    EXPECT_TRUE(point.SI());

    point.ReadCP();
    point.setSI(true); // already SI: nothing
    point.setSI(false);
    EXPECT_EQ(this->wshp(T::kName)->FormatName(), this->named("#US"));

    this->setFormat(T::kName);
    point.ReadCP();
    this->faults().clearCalls();
    point.setSI(true); // the bare name is never switched
    EXPECT_EQ(this->callsTo(T::kName), 0);
    EXPECT_TRUE(this->logLines().empty());
}

// A refused name change is logged with the class name and the name kept. The fault was raised
// once, so the next setSI(true) succeeds and logs nothing.
TYPED_TEST(TemperaturePropertyTest, UnitSwitchRefusedIsLoggedWithTheClassName) {
    using T = TypeParam;
    auto& point = this->point;
    point.ReadCP();
    this->faults().raise("ConfigProperty.FormatName=", T::kName, platform::lns::kErrInvalidValue, "Refused",
                         platform::lns::Times::Once);
    point.setSI(true);
    EXPECT_EQ(this->logLines(),
              (std::vector<std::string>{"Error: -2147203301. Refused Line 13 " + this->line(".SetFormatType"),
                                        "            Failed... FormatName = >" + this->named("#US") + "<"}));
    this->clearLog();
    point.setSI(true);
    EXPECT_EQ(this->wshp(T::kName)->FormatName(), this->named("#SI"));
    EXPECT_TRUE(this->logLines().empty());
}

// SI() needs a bound point: on an unbound one it throws PlatformError, whereas ReadCP and WriteCP
// report instead.
TYPED_TEST(TemperaturePropertyTest, SiOnAnUnboundPointRaises) {
    typename TypeParam::Point unbound;
    EXPECT_THROW(unbound.SI(), platform::runtime::PlatformError);
}

// other is set to 1 first, so it starts Changed. ReadCP must clear that and replace 1 with the
// written value.
TYPED_TEST(TemperaturePropertyTest, ReadClearsChangedAndWriteThenReadGivesTheValueBack) {
    using T = TypeParam;
    auto& point = this->point;
    for (const std::string& format : {this->named("#US"), this->named("#SI"), std::string("RAW")}) {
        this->setFormat(format);
        point.ReadCP();
        // 40.1 F is 4.5 C, or 45 tenths, and a 2.7 F difference is 1.5 C, or 150 hundredths. The
        // "#SI" values 4.5 and 1.25 C are whole counts too, so every format reads back exactly.
        point.setValue(format == this->named("#SI") ? T::kSiRoundTrip : T::kUsRoundTrip);
        point.WriteCP();
        typename T::Point other;
        this->bind(other, 2, T::kName);
        other.setValue(1);
        other.ReadCP();
        EXPECT_FALSE(other.Changed());
        EXPECT_NEAR(other.Value(), point.Value(), 1e-9) << format;
    }
}

} // namespace
} // namespace test_support
