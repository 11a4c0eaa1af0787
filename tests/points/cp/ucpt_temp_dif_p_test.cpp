// UCPTtemp_Dif_p through the object server: a difference in hundredths of a
// Celsius degree, its raw and packed hexadecimal texts, and its writes.

#include "platform/lns/lns_errors.h"
#include "points/cp/ucpt_temp_dif_p.h"
#include "tests/support/points/cp_fixture.h"

using platform::lns::codecs::Bytes;
using points::cp::UCPTtemp_Dif_p;

namespace test_support {
namespace {

// Also the stem of the format names "#US" and "#SI" used below.
constexpr const char* kName = "UCPToccDiff";
// Logged on every raw read, including reads that succeed.
constexpr const char* kRawNotYet =
    "UCPTtemp_Dif_p.ReadNV - RAW type not yet supported force to another type?";
constexpr const char* kUnsupported = "UCPTtemp_Dif_p.ReadCP - Unsupported format. Reset format in browser..";

class UCPTtemp_Dif_pTest : public WshpPropertyTest<UCPTtemp_Dif_p> {
  protected:
    UCPTtemp_Dif_pTest() : WshpPropertyTest(kName) {}
};

// A "#SI" suffix on the format makes SI() true, and the text is then taken as is.
TEST_F(UCPTtemp_Dif_pTest, FormattedReadTakesTheNumber) {
    nextValueText(kName, "3");
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 3);
    setFormat(std::string(kName) + "#SI");
    nextValueText(kName, "1.5");
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 1.5);
    EXPECT_TRUE(point.SI());
    EXPECT_TRUE(log.lines.empty());
}

// The raw field is a signed two-byte count of hundredths of a Celsius degree, reported times 1.8.
// {1,44} is 300, giving 5.4; {255,56} is -200, giving -3.6; hex "FFFF" is -1, giving -0.018;
// lowercase "c8" is 200.
TEST_F(UCPTtemp_Dif_pTest, RawReadIsHundredthsOfACelsiusDegreeAsAFahrenheitDifference) {
    setFormat("RAW");
    const struct {
        std::string text;
        double value;
    } cases[] = {{"0\t200", 3.6}, {"1\t44", 5.4},   {"255\t56", -3.6},
                 {"00C8", 3.6},   {"FFFF", -0.018}, {"c8", 3.6}};
    for (const auto& c : cases) {
        clearLog();
        nextValueText(kName, c.text);
        point.ReadCP();
        EXPECT_NEAR(point.Value(), c.value, 1e-9) << c.text;
        EXPECT_EQ(log.lines, std::vector<std::string>{kRawNotYet}) << c.text;
    }
}

// Three tokens are refused as unsupported. "ZZ" is not hex, and "10000" has five hex digits, more
// than the two bytes can hold. Every case keeps the 3.6 read from {0,200}.
TEST_F(UCPTtemp_Dif_pTest, RawTextsThatDoNotParseKeepTheValue) {
    setFormat("RAW");
    setRaw({0, 200});
    point.ReadCP();
    const struct {
        std::string text;
        std::string line;
    } cases[] = {{"0\t0\t200", kUnsupported},
                 {"ZZ", "Error-Type mismatch Line 75 UCPTtemp_Dif_p.ReadNV"},
                 {"10000", "Error-Type mismatch Line 75 UCPTtemp_Dif_p.ReadNV"}};
    for (const auto& c : cases) {
        clearLog();
        nextValueText(kName, c.text);
        point.ReadCP();
        EXPECT_NEAR(point.Value(), 3.6, 1e-9) << c.text;
        EXPECT_EQ(log.lines, (std::vector<std::string>{kRawNotYet, c.line})) << c.text;
    }
}

TEST_F(UCPTtemp_Dif_pTest, CommaInFormattedTextIsRefusedAndTheFormatStays) {
    nextValueText(kName, "1,5");
    point.ReadCP();
    // 0 is the point's value before any successful read, kept because the comma text is refused.
    EXPECT_DOUBLE_EQ(point.Value(), 0);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{kUnsupported, "UCPTtemp_Dif_p.ReadCP - Data Format Error."}));
    // The refused text does not switch the format; it stays at the default "#US" form.
    EXPECT_EQ(wshp(kName)->FormatName(), "UCPToccDiff#US");
}

TEST_F(UCPTtemp_Dif_pTest, UnknownFormatOnReadSwitchesToRawAndParsesIt) {
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_temp_diff_p#US",
                        platform::lns::Times::Once);
    point.ReadCP();
    // The Data line shows the old value to two decimals; after the switch the raw bytes are read
    // as 56 hundredths, times 1.8.
    EXPECT_NEAR(point.Value(), 1.008, 1e-9); // 56 hundredths
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"UCPTtemp_Dif_p.ReadCP - Unsupported Format <SNVT_temp_diff_p#US>",
                                        "            Data = >1.01<",
                                        "            Attempting to force to >RAW< FormatName...",
                                        "            Success", kRawNotYet}));
    EXPECT_EQ(wshp(kName)->FormatName(), "RAW");
}

TEST_F(UCPTtemp_Dif_pTest, FormattedWritePutsTheNumberAndNothingWithoutChange) {
    point.ReadCP();
    faults().clearCalls();
    point.WriteCP();
    // Right after a read nothing has changed, so no call is made.
    EXPECT_EQ(callsTo(kName), 0);
    point.setValue(4);
    point.WriteCP();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(raw(), (Bytes{0, 222})); // 4 / 1.8 = 2.22 C
}

TEST_F(UCPTtemp_Dif_pTest, RawWriteIsTheExactInverseOfTheRawRead) {
    setFormat("RAW");
    point.setValue(3.6);
    point.WriteCP();
    EXPECT_EQ(raw(), (Bytes{0, 200}));
    // The first log line shows the output text while still incomplete; the second shows both
    // bytes.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"UCPTtemp_Dif_p.WriteNV - vOut>0\t<",
                                                   "UCPTtemp_Dif_p.WriteNV - vOut>0\t200<"}));
    // Each value is read, set to itself to mark it changed, and written over zeros. The cases
    // cover 1, 32767 and -32768, so the raw write must reproduce each byte pair exactly.
    for (const Bytes& bytes : {Bytes{1, 44}, Bytes{255, 56}, Bytes{0, 1}, Bytes{127, 255}, Bytes{128, 0}}) {
        setRaw(bytes);
        point.ReadCP();
        point.setValue(point.Value());
        setRaw({0, 0});
        point.WriteCP();
        EXPECT_EQ(raw(), bytes);
    }
}

// After the read in "#SI", the value 2 is taken as Celsius and written as 200 hundredths, with no
// 1.8 factor.
TEST_F(UCPTtemp_Dif_pTest, RawWriteOfAValueReadInCelsiusConvertsFromCelsius) {
    setFormat(std::string(kName) + "#SI");
    point.ReadCP();
    setFormat("RAW");
    point.setValue(2);
    point.WriteCP();
    EXPECT_EQ(raw(), (Bytes{0, 200}));
}

TEST_F(UCPTtemp_Dif_pTest, RawWriteOfAValueTheFieldCannotHoldPutsNothing) {
    setFormat("RAW");
    point.setValue(600); // 333 C degrees: beyond 327.67
    point.WriteCP();
    // The overflow is caught before the put, so nothing reaches the property and one line is
    // logged.
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 50 UCPTtemp_Dif_p.WriteNV"});
}

TEST_F(UCPTtemp_Dif_pTest, UnknownFormatOnWriteSwitchesToRawOrPutsNothing) {
    point.ReadCP();
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_temp_diff_p#US",
                        platform::lns::Times::Once);
    point.setValue(3.6);
    point.WriteCP();
    // With Times::Once the write forces RAW and puts 3.6 as {0,200}. The first log line uses the
    // shorter label "UCPTtemp".
    EXPECT_EQ(raw(), (Bytes{0, 200}));
    ASSERT_GE(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], "UCPTtemp-StrToNV->SNVT_temp_diff_p#US< not supported for >1.01<");

    clearLog();
    faults().clearCalls();
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_temp_diff_p#US",
                        platform::lns::Times::Always);
    point.setValue(5.4);
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(log.lines.back(), "            Failed... FormatName = >SNVT_temp_diff_p#US<");
    EXPECT_FALSE(point.Changed());
}

TEST_F(UCPTtemp_Dif_pTest, UnitSwitchErrorsAreLoggedWithTheClassName) {
    point.ReadCP();
    // Only the first setSI meets the refusal. It logs the error under SetFormatType, then the
    // format left in place; the second setSI switches to "#SI" silently.
    faults().raise("ConfigProperty.FormatName=", kName, platform::lns::kErrInvalidValue, "Refused",
                   platform::lns::Times::Once);
    point.setSI(true);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Error: -2147203301. Refused Line 13 UCPTtemp_Dif_p.SetFormatType",
                                        "            Failed... FormatName = >UCPToccDiff#US<"}));
    clearLog();
    point.setSI(true);
    EXPECT_EQ(wshp(kName)->FormatName(), "UCPToccDiff#SI");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(UCPTtemp_Dif_pTest, WriteThenReadGivesTheValueBack) {
    // The "#SI" pass uses 1.25 Celsius; the others use 2.7, a Fahrenheit difference.
    for (const std::string format : {"UCPToccDiff#US", "UCPToccDiff#SI", "RAW"}) {
        setFormat(format);
        point.ReadCP();
        point.setValue(format == "UCPToccDiff#SI" ? 1.25 : 2.7);
        point.WriteCP();
        UCPTtemp_Dif_p other;
        bind(other, 2, kName);
        other.ReadCP();
        EXPECT_NEAR(other.Value(), point.Value(), 1e-9) << format;
    }
}

} // namespace
} // namespace test_support
