// UCPTtemp_p through the object server: formatted and raw reads, the comma
// and unknown-format paths, writes in every form, the unit switch.

#include "platform/lns/lns_errors.h"
#include "points/cp/ucpt_temp_p.h"
#include "tests/support/points/cp_fixture.h"

using platform::lns::codecs::Bytes;
using points::cp::UCPTtemp_p;

namespace test_support {
namespace {

// The property name; the tests build the unit formats from it as kName + "#US" and kName + "#SI",
// and a newly bound point reports the "#US" form.
constexpr const char* kName = "UCPTlowTempProt";

// The base fixture binds `point` to kName and provides the log and the helpers that script texts,
// formats and raw bytes.
class UCPTtemp_pTest : public WshpPropertyTest<UCPTtemp_p> {
  protected:
    UCPTtemp_pTest() : WshpPropertyTest(kName) {}
};

// A formatted read keeps the number as written, with no unit conversion. The SI flag follows only
// the "#SI" suffix of the format name.
TEST_F(UCPTtemp_pTest, FormattedReadTakesTheNumberInTheFormatsUnit) {
    nextValueText(kName, "45");
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 45);
    EXPECT_FALSE(point.SI());

    setFormat(std::string(kName) + "#SI");
    nextValueText(kName, "45");
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 45);
    EXPECT_TRUE(point.SI());
    EXPECT_TRUE(log.lines.empty());
}

// RAW bytes are a signed big-endian count of tenths of a Celsius degree, and the read reports them
// in Fahrenheit. For example, {1,194} is 450 tenths, which is 45.0 C and 113 F. {255,56} is
// 0xFF38, which is -200 tenths, -20.0 C and -4 F.
TEST_F(UCPTtemp_pTest, RawReadIsTenthsOfACelsiusDegreeShownInFahrenheit) {
    setFormat("RAW");
    const struct {
        Bytes bytes;
        double fahrenheit;
    } cases[] = {{{0, 200}, 68}, {{1, 194}, 113}, {{255, 56}, -4}, {{0, 0}, 32}};
    for (const auto& c : cases) {
        setRaw(c.bytes);
        point.ReadCP();
        EXPECT_NEAR(point.Value(), c.fahrenheit, 1e-9) << int(c.bytes[0]) << " " << int(c.bytes[1]);
    }
    EXPECT_TRUE(log.lines.empty());
}

// The first read stores 68 F. Each refused text, one with no tab and one with two tabs, must then
// leave that value and log only the unsupported RAW line.
TEST_F(UCPTtemp_pTest, RawTextWithoutOneTabIsRefusedAndKeepsTheValue) {
    setFormat("RAW");
    setRaw({0, 200});
    point.ReadCP();
    for (const std::string text : {"200", "0\t0\t200"}) {
        clearLog();
        nextValueText(kName, text);
        point.ReadCP();
        EXPECT_DOUBLE_EQ(point.Value(), 68);
        EXPECT_EQ(
            log.lines,
            std::vector<std::string>{
                "UCPTtemp_p.ReadNV(UCPTlowTempProt)-Unsupported format RAW. Reset format in browser.."});
    }
}

// The 300 in "300\t200" is not a byte, so an overflow is logged and that byte counts as 0. This
// gives 200 tenths, which is 20.0 C and 68 F.
TEST_F(UCPTtemp_pTest, RawByteThatIsNoByteCountsAsZero) {
    setFormat("RAW");
    nextValueText(kName, "300\t200");
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 68);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Error-Overflow Line 62 UCPTtemp_p.ReadNV");
}

// "21,5" has a comma. The read logs the delimiters, renames the format to the "#US" form and logs
// a format error, while the value from the first read, 1, stays.
TEST_F(UCPTtemp_pTest, CommaInFormattedTextAsksForTheUsFormAndKeepsTheValue) {
    setFormat(std::string(kName) + "#SI");
    nextValueText(kName, "1");
    point.ReadCP();
    nextValueText(kName, "21,5");
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"UCPTtemp_p - Delimiters in vIN=>1< tEnd=3",
                                        "UCPTtemp_p.ReadNV - Attempting to force to UCPTlowTempProt#US",
                                        "UCPTtemp_p.ReadNV - Data Format Error."}));
    EXPECT_EQ(wshp(kName)->FormatName(), "UCPTlowTempProt#US");
}

// The format name is reported once as a name this class does not know. The point is forced to RAW,
// this read keeps 7, and the next read decodes the fixture's stored bytes {0,20}: 20 tenths, which
// is 2.0 C and 35.6 F.
TEST_F(UCPTtemp_pTest, UnknownFormatOnReadAsksForUsAndLeavesTheValueForTheNextRead) {
    setFormat(std::string(kName) + "#SI");
    nextValueText(kName, "7");
    point.ReadCP();
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_temp_p#US", platform::lns::Times::Once);
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 7);
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "UCPTtemp_p.ReadNV - Unsupported Format", "            Data = >2.0<",
                             "            Attempting to force to >RAW< FormatName...", "            Success",
                             "UCPTtemp_p.ReadNV(UCPTlowTempProt)-Unsupported format UCPTlowTempProt#US. "
                             "Reset format in browser.."}));
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 35.6);
}

// The unknown name is returned on every call, so the switch to RAW fails and the log's fourth line
// shows the name kept. Nothing is read, so the value stays 0.
TEST_F(UCPTtemp_pTest, UnknownFormatThatCannotBeSwitchedLogsTheNameKept) {
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_temp_p#US", platform::lns::Times::Always);
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 0);
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[3], "            Failed... FormatName = >SNVT_temp_p#US<");
}

// A read clears Changed, so the write that follows has nothing to send and makes no calls to the
// property.
TEST_F(UCPTtemp_pTest, WriteWithoutChangeMakesNoCall) {
    point.ReadCP();
    faults().clearCalls();
    point.WriteCP();
    EXPECT_EQ(callsTo(kName), 0);
    EXPECT_FALSE(point.Changed());
}

// 72.5 F goes out in the default "#US" form. The server stores it as 225 tenths because (72.5 -
// 32) / 1.8 = 22.5 C.
TEST_F(UCPTtemp_pTest, FormattedWritePutsTheNumberText) {
    point.setValue(72.5);
    EXPECT_TRUE(point.Changed());
    point.WriteCP();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(raw(), (Bytes{0, 225})); // 22.5 C
    EXPECT_TRUE(log.lines.empty());
}

// 68 F becomes 20.0 C, which is 200 tenths and so {0,200}. The log shows the high byte first and
// then both bytes.
TEST_F(UCPTtemp_pTest, RawWriteIsTheExactInverseOfTheRawRead) {
    setFormat("RAW");
    point.setValue(68);
    point.WriteCP();
    EXPECT_EQ(raw(), (Bytes{0, 200}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"UCPTtemp_p.WriteNV - vOut>0\t<",
                                                   "UCPTtemp_p.WriteNV - vOut>0\t200<"}));

    // The round trip also covers a single tenth, the largest count 0x7FFF and the smallest count
    // 0x8000.
    for (const Bytes& bytes : {Bytes{1, 194}, Bytes{255, 56}, Bytes{0, 1}, Bytes{127, 255}, Bytes{128, 0}}) {
        setRaw(bytes);
        point.ReadCP();
        // setValue with the same value still marks the point Changed, so the write below is not
        // skipped.
        point.setValue(point.Value());
        // The stored bytes are cleared first, so the comparison can only pass if the write put the
        // bytes back.
        setRaw({0, 0});
        point.WriteCP();
        EXPECT_EQ(raw(), bytes);
    }
}

// The read under "#SI" leaves the SI flag set, and {0,20} reads as 2. After the switch to RAW, 20
// is taken as Celsius, which is 200 tenths, {0,200}.
TEST_F(UCPTtemp_pTest, RawWriteOfAValueReadInCelsiusConvertsFromCelsius) {
    setFormat(std::string(kName) + "#SI");
    point.ReadCP();
    ASSERT_DOUBLE_EQ(point.Value(), 2);
    setFormat("RAW");
    point.setValue(20);
    point.WriteCP();
    EXPECT_EQ(raw(), (Bytes{0, 200}));
}

TEST_F(UCPTtemp_pTest, RawWriteOfAValueTheFieldCannotHoldPutsNothing) {
    setFormat("RAW");
    point.setValue(6000); // 3315.6 C, beyond a signed 16-bit count of tenths
    point.WriteCP();
    // The fixture's stored bytes {0,20} are left untouched, and Changed is cleared even though
    // nothing was put.
    EXPECT_EQ(raw(), (Bytes{0, 20}));
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 10 UCPTtemp_p.WriteNV"});
    EXPECT_FALSE(point.Changed());
}

// The write finds an unknown format name. It logs with the last read value, 35.60, forces RAW, and
// then writes 68 F as {0,200}.
TEST_F(UCPTtemp_pTest, UnknownFormatOnWriteSwitchesToRawAndWritesRaw) {
    point.ReadCP();
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_temp_p#US", platform::lns::Times::Once);
    point.setValue(68);
    point.WriteCP();
    EXPECT_EQ(wshp(kName)->FormatName(), "RAW");
    EXPECT_EQ(raw(), (Bytes{0, 200}));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "UCPTtemp-StrToNV->SNVT_temp_p#US< not supported for >35.60<", "            Data = >35.60<",
                  "            Attempting to force to >RAW< FormatName...", "            Success",
                  "UCPTtemp_p.WriteNV - vOut>0\t<", "UCPTtemp_p.WriteNV - vOut>0\t200<"}));
}

// The refused put is logged and Changed is cleared, so the second WriteCP makes no further put.
TEST_F(UCPTtemp_pTest, FailedPutIsLoggedAndNotRetried) {
    failNext("ConfigProperty.Value=", kName, platform::lns::kErrInvalidValue, "Refused");
    point.setValue(50);
    point.WriteCP();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Refused Line 10 UCPTtemp_p.WriteNV"});
    EXPECT_FALSE(point.Changed());
    faults().clearCalls();
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);
}

// setSI rewrites only the unit suffix of the name taken at the last read. With no read yet, only
// the flag changes.
TEST_F(UCPTtemp_pTest, UnitSwitchWorksOnTheNameOfTheLastRead) {
    point.setSI(true); // before any read: only the flag
    EXPECT_EQ(wshp(kName)->FormatName(), "UCPTlowTempProt#US");

    point.ReadCP();
    point.setSI(true);
    EXPECT_EQ(wshp(kName)->FormatName(), "UCPTlowTempProt#SI");
    EXPECT_TRUE(point.SI());

    point.ReadCP();
    point.setSI(true); // already SI: nothing
    point.setSI(false);
    EXPECT_EQ(wshp(kName)->FormatName(), "UCPTlowTempProt#US");

    // A format name without a "#US" or "#SI" suffix is left alone, with no calls and no log lines.
    setFormat(kName);
    point.ReadCP();
    faults().clearCalls();
    point.setSI(true); // the bare name is never switched
    EXPECT_EQ(callsTo(kName), 0);
    EXPECT_TRUE(log.lines.empty());
}

// A refused rename logs the error with its number and then the name that was kept.
TEST_F(UCPTtemp_pTest, UnitSwitchRefusedIsLogged) {
    point.ReadCP();
    faults().raise("ConfigProperty.FormatName=", kName, platform::lns::kErrInvalidValue, "Refused",
                   platform::lns::Times::Once);
    point.setSI(true);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Error: -2147203301. Refused Line 13 UCPTtemp_p.SetFormatType",
                                        "            Failed... FormatName = >UCPTlowTempProt#US<"}));
}

// A point that was never bound to a property throws PlatformError when its SI flag is asked for.
TEST_F(UCPTtemp_pTest, SiOnAnUnboundPointRaises) {
    UCPTtemp_p unbound;
    EXPECT_THROW(unbound.SI(), platform::runtime::PlatformError);
}

// For each format, a second point bound to the same property reads back what `point` wrote. Its
// read replaces the earlier assignment of 1 and clears Changed.
TEST_F(UCPTtemp_pTest, ReadClearsChangedAndWriteThenReadGivesTheValueBack) {
    for (const std::string format : {"UCPTlowTempProt#US", "UCPTlowTempProt#SI", "RAW"}) {
        setFormat(format);
        point.ReadCP();
        // 4.5 C and 40.1 F are the same temperature, 45 tenths, because (40.1 - 32) / 1.8 = 4.5.
        point.setValue(format == "UCPTlowTempProt#SI" ? 4.5 : 40.1);
        point.WriteCP();
        UCPTtemp_p other;
        bind(other, 2, kName);
        other.setValue(1);
        other.ReadCP();
        EXPECT_FALSE(other.Changed());
        EXPECT_NEAR(other.Value(), point.Value(), 1e-9) << format;
    }
}

} // namespace
} // namespace test_support
