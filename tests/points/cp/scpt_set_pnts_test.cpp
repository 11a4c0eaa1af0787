// SCPTsetPnts through the object server: the six setpoints in structure
// order, the comma count, the "#US_diff" names, the raw text both ways and
// the guard on raw writes.

#include "platform/lns/lns_errors.h"
#include "points/cp/scpt_set_pnts.h"
#include "tests/support/points/cp_fixture.h"

#include <limits>

using platform::lns::codecs::Bytes;
using points::cp::SCPTsetPnts;

namespace test_support {
namespace {

// Name the fixture binds the point to, and the property that every fault, call count, put count
// and format lookup in this file targets.
constexpr const char* kName = "SCPTsetPnts";
// The one line a refused text logs; the tests that expect it also check that the six setpoints
// keep the values of the last good read.
constexpr const char* kDataFormatError = "SCPTsetPnts.ReadNV - Data Format Error.";

// The six setpoints in the order of the structure's fields, which is the order set() assigns them
// and expectSix() checks them.
struct Six {
    double occupied_cool, standby_cool, unoccupied_cool, occupied_heat, standby_heat, unoccupied_heat;
};

// The standard defaults, 23, 25, 28, 21, 19 and 16 C.
const Bytes kDefaults{8, 252, 9, 196, 10, 240, 8, 52, 7, 108, 6, 64};
// kDefaults read in Fahrenheit: the bytes 8,252 are 0x08FC, or 2300 hundredths, which is 23.00 C,
// and 23 * 1.8 + 32 = 73.4 F; the other five follow the same way.
constexpr Six kDefaultsF{73.4, 77, 82.4, 69.8, 66.2, 60.8};

// Binds an SCPTsetPnts under kName through WshpPropertyTest, and adds helpers that set or check
// all six setpoints at once.
class SCPTsetPntsTest : public WshpPropertyTest<SCPTsetPnts> {
  public:
    SCPTsetPntsTest() : WshpPropertyTest(kName) {}

    // Goes through the six setters, so a WriteCP after it has all six values to send.
    void set(const Six& six) {
        point.setoccupied_cool(six.occupied_cool);
        point.setstandby_cool(six.standby_cool);
        point.setunoccupied_cool(six.unoccupied_cool);
        point.setoccupied_heat(six.occupied_heat);
        point.setstandby_heat(six.standby_heat);
        point.setunoccupied_heat(six.unoccupied_heat);
    }
    // Checks to within 1e-9 rather than exactly, because raw reads go through the
    // Celsius-to-Fahrenheit arithmetic; why names the failing case in the message.
    void expectSix(const Six& six, const std::string& why) {
        EXPECT_NEAR(point.occupied_cool(), six.occupied_cool, 1e-9) << why;
        EXPECT_NEAR(point.standby_cool(), six.standby_cool, 1e-9) << why;
        EXPECT_NEAR(point.unoccupied_cool(), six.unoccupied_cool, 1e-9) << why;
        EXPECT_NEAR(point.occupied_heat(), six.occupied_heat, 1e-9) << why;
        EXPECT_NEAR(point.standby_heat(), six.standby_heat, 1e-9) << why;
        EXPECT_NEAR(point.unoccupied_heat(), six.unoccupied_heat, 1e-9) << why;
    }
};

// Six comma-separated numbers fill the fields in structure order, and each field takes only the
// leading number of its piece.
TEST_F(SCPTsetPntsTest, FormattedTextFillsTheSetpointsInStructureOrder) {
    nextValueText(kName, "75,80,85,70,65,60");
    point.ReadCP();
    expectSix({75, 80, 85, 70, 65, 60}, "structure order");
    // The interface's second setpoint is the structure's third.
    EXPECT_DOUBLE_EQ(point.unoccupied_cool(), 85);
    EXPECT_DOUBLE_EQ(point.standby_cool(), 80);

    // Leading spaces and trailing letters are ignored, so " 72.5F" gives 72.5. A piece with no
    // leading number, or an empty piece, gives 0, and "1e1" is read as 10. None of this is logged.
    nextValueText(kName, " 72.5F,72.5 ,x,,1e1,-3");
    point.ReadCP();
    expectSix({72.5, 72.5, 0, 0, 10, -3}, "leading numbers");
    EXPECT_TRUE(log.lines.empty());
}

// Any comma count other than five is refused with kDataFormatError and keeps the six from the last
// good read. The empty text counts as zero commas.
TEST_F(SCPTsetPntsTest, OnlyExactlyFiveCommasAreRead) {
    nextValueText(kName, "75,80,85,70,65,60");
    point.ReadCP();
    for (const std::string text : {"1,2,3,4,5", "1,2,3,4,5,6,7", "1", ""}) {
        clearLog();
        nextValueText(kName, text);
        point.ReadCP();
        expectSix({75, 80, 85, 70, 65, 60}, text);
        EXPECT_EQ(log.lines, std::vector<std::string>{kDataFormatError}) << text;
    }
}

// Under a name that ends in "#US_diff", whether bare or with the device path in front, the text is
// a single number and it goes into occupied_cool only.
TEST_F(SCPTsetPntsTest, DifferenceNamesReadOneNumberIntoOccupiedCool) {
    nextValueText(kName, "75,80,85,70,65,60");
    point.ReadCP();
    for (const std::string name : {"SCPTsetPnts#US_diff", "#0000000000000000[0].SCPTsetPnts#US_diff"}) {
        faults().returnText("ConfigProperty.FormatName", kName, name, platform::lns::Times::Once);
        nextValueText(kName, "2.5");
        point.ReadCP();
        expectSix({2.5, 80, 85, 70, 65, 60}, name);

        // Six numbers under a difference name are refused as an unsupported format and change
        // nothing.
        clearLog();
        faults().returnText("ConfigProperty.FormatName", kName, name, platform::lns::Times::Once);
        nextValueText(kName, "2,3,4,5,6,7");
        point.ReadCP();
        expectSix({2.5, 80, 85, 70, 65, 60}, name);
        EXPECT_EQ(log.lines, std::vector<std::string>{
                                 "SCPTsetPnts.ReadNV - Unsupported format. Reset format in browser.."});

        // A non-numeric difference text gets a type-mismatch report rather than the data-format
        // one.
        clearLog();
        faults().returnText("ConfigProperty.FormatName", kName, name, platform::lns::Times::Once);
        nextValueText(kName, "warm");
        point.ReadCP();
        EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Type mismatch Line 30 SCPTsetPnts.ReadNV"});
    }
}

// The raw text is twelve bytes: six big-endian signed 16-bit counts of hundredths of a Celsius
// degree, turned into Fahrenheit on read.
TEST_F(SCPTsetPntsTest, RawTextIsSixSignedHundredthsOfACelsiusDegree) {
    setFormat("RAW");
    setRaw(kDefaults);
    // The setpoint assigned before the read is overwritten by it, and the read clears Changed.
    point.setoccupied_cool(1);
    point.ReadCP();
    EXPECT_FALSE(point.Changed());
    expectSix(kDefaultsF, "standard defaults");

    // These words sit at the edges. 0,0 is 0 C, or 32 F. 255,56 is -200, which is -2 C or 28.4 F.
    // 127,255 is 32767, giving 621.806 F, and 128,0 is -32768, giving -557.824 F. 0,1 gives 32.018
    // F and 255,255, which is -1, gives 31.982 F.
    setRaw({0, 0, 255, 56, 127, 255, 128, 0, 0, 1, 255, 255});
    point.ReadCP();
    expectSix({32, 28.4, 621.806, -557.824, 32.018, 31.982}, "edges");
    EXPECT_TRUE(log.lines.empty());

    // Three tab-separated values are not twelve bytes, so the read is refused and occupied_cool
    // keeps the 32 from the edge read.
    nextValueText(kName, "1\t2\t3");
    point.ReadCP();
    EXPECT_EQ(log.lines, std::vector<std::string>{kDataFormatError});
    EXPECT_NEAR(point.occupied_cool(), 32, 1e-9);
}

TEST_F(SCPTsetPntsTest, UnknownFormatAsksForTheTypeNameAndParsesOnTheNextRead) {
    setRaw(kDefaults);
    nextValueText(kName, "75,80,85,70,65,60");
    point.ReadCP();
    // The logged Data is the device's defaults as text. This read does not take them in; it forces
    // the bare type name instead.
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_temp_setpt#US", platform::lns::Times::Once);
    point.ReadCP();
    expectSix({75, 80, 85, 70, 65, 60}, "kept in this call");
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{">SNVT_temp_setpt#US< is an unsupported Format",
                                        "            Data = >73.40,77.00,82.40,69.80,66.20,60.80<",
                                        "            Attempting to force to >SCPTsetPnts< FormatName...",
                                        "            Success"}));
    // The forced name is stored on the object server, not only in the point.
    EXPECT_EQ(wshp(kName)->FormatName(), "SCPTsetPnts");
    // The next read parses kDefaults under the bare name and gives kDefaultsF.
    point.ReadCP();
    expectSix(kDefaultsF, "next read");
}

// An unchanged point makes no call. After one setter, all six go out: 64.4 F is 18 C, or 1800
// hundredths, which is 0x0708, the bytes 7,8. The other ten bytes are the defaults.
TEST_F(SCPTsetPntsTest, FormattedWriteSendsSixValuesInStructureOrder) {
    setRaw(kDefaults);
    point.ReadCP();
    faults().clearCalls();
    point.WriteCP();
    EXPECT_EQ(callsTo(kName), 0);

    point.setstandby_heat(64.4);
    point.WriteCP();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(raw(), (Bytes{8, 252, 9, 196, 10, 240, 8, 52, 7, 8, 6, 64}));
}

// Under a list ("_LO") or difference name a write cannot be formatted, so the format is switched
// to RAW and the twelve bytes are written. Four switch lines come first, then one vOut line per
// byte as the text grows.
TEST_F(SCPTsetPntsTest, WriteUnderAListOrDifferenceNameGoesRaw) {
    for (const std::string name : {"SCPTsetPnts#US_LO", "SCPTsetPnts#SI_LO", "SCPTsetPnts#US_diff"}) {
        setFormat("SCPTsetPnts#US");
        setRaw({8, 252, 9, 196, 10, 240, 8, 52, 7, 108, 6, 64});
        point.ReadCP();
        clearLog();
        faults().returnText("ConfigProperty.FormatName", kName, name, platform::lns::Times::Once);
        // 73.4 F equals the default 23 C, so the bytes written match those set and nothing is lost
        // through the switch.
        point.setoccupied_cool(73.4);
        point.WriteCP();
        EXPECT_EQ(wshp(kName)->FormatName(), "RAW") << name;
        EXPECT_EQ(raw(), (Bytes{8, 252, 9, 196, 10, 240, 8, 52, 7, 108, 6, 64})) << name;
        ASSERT_EQ(log.lines.size(), 4u + 12u) << name;
        EXPECT_EQ(log.lines[0],
                  "SNVT_temp-StrToNV->" + name + "< not supported for >73.40,77.00,82.40,69.80,66.20,60.80<");
        EXPECT_EQ(log.lines[4], "SCPTsetPnts.WriteNV - vOut>8\t<");
        EXPECT_EQ(log.lines[15], "SCPTsetPnts.WriteNV - vOut>8\t252\t9\t196\t10\t240\t8\t52\t7\t108\t6\t64<");
    }
}

// A raw write needs a complete raw read of all six from this same binding. Without one, nothing is
// put, one line is logged and Changed still clears.
TEST_F(SCPTsetPntsTest, RawWriteNeedsAllSixFromTheDevice) {
    setFormat("RAW");
    point.setstandby_heat(65);
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "SCPTsetPnts.WriteNV - Setpoints not read from the device, nothing written."});
    EXPECT_FALSE(point.Changed());

    // A difference read fills only one of them.
    faults().returnText("ConfigProperty.FormatName", kName, "SCPTsetPnts#US_diff",
                        platform::lns::Times::Once);
    nextValueText(kName, "2");
    point.ReadCP();
    point.setstandby_heat(65);
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);

    // A byte that is no byte: that read was not complete either.
    nextValueText(kName, "8\t252\t9\t196\t10\t240\t8\t52\t7\t108\t6\t640");
    point.ReadCP();
    point.setstandby_heat(65);
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);

    // Nor is a complete read of the property bound before.
    setRaw(kDefaults);
    point.ReadCP();
    // After setCpName, even to the same name, the complete read made before it no longer counts.
    point.setCpName(kName);
    point.setstandby_heat(65);
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);

    point.ReadCP();
    point.setstandby_heat(65);
    point.WriteCP();
    // Only after a fresh complete read does the put happen. 65 F becomes 1833 hundredths, which is
    // 0x0729, the bytes 7,41.
    EXPECT_EQ(putsTo(kName), 1);
    EXPECT_EQ(raw(), (Bytes{8, 252, 9, 196, 10, 240, 8, 52, 7, 41, 6, 64})); // 65 F is 18.33 C
}

// The unit of the last read decides the conversion. Read under "#SI", 23.5 is Celsius, so it
// becomes 2350 hundredths, 0x092E, the bytes 9,46.
TEST_F(SCPTsetPntsTest, RawWriteAfterACelsiusReadConvertsFromCelsius) {
    setFormat("SCPTsetPnts#SI");
    setRaw(kDefaults);
    point.ReadCP();
    setFormat("RAW");
    point.setoccupied_cool(23.5);
    point.WriteCP();
    EXPECT_EQ(raw(), (Bytes{9, 46, 9, 196, 10, 240, 8, 52, 7, 108, 6, 64}));
}

TEST_F(SCPTsetPntsTest, RawWriteOfASetpointTheFieldCannotHoldPutsNothing) {
    setFormat("RAW");
    point.ReadCP();
    // 371.1 C is 37111 hundredths, which is beyond 32767, so the write reports an overflow and
    // puts nothing.
    point.setoccupied_heat(700); // 371 C
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 10 SCPTsetPnts.WriteNV"});
}

TEST_F(SCPTsetPntsTest, UnitSwitchUsesTheSetpointClassReportForm) {
    point.ReadCP();
    faults().raise("ConfigProperty.FormatName", kName, platform::lns::kErrInvalidValue, "Refused",
                   platform::lns::Times::Once);
    // A failed switch is logged in two lines in the setpoint class's own form, naming the format
    // it was switching to.
    point.setSI(true);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "SCPTsetPnts.SetFormatType Error: -2147203301. Refused Line 15 SCPTsetPnts.SetFormatType",
                  "            Failed... FormatName = >SCPTsetPnts#SI<"}));
    // Without a new read, setSI(false) leaves the object server's name at "#SI". Once ReadCP has
    // taken that name in, the same call switches it to "#US".
    point.setSI(false);
    EXPECT_EQ(wshp(kName)->FormatName(), "SCPTsetPnts#SI");
    point.ReadCP();
    point.setSI(false);
    EXPECT_EQ(wshp(kName)->FormatName(), "SCPTsetPnts#US");
}

// For each format, a second point reads back all six. "#SI" uses Celsius values. The Fahrenheit
// values are whole or half Celsius degrees, so RAW keeps them exactly; for example 75.2 F is 24 C.
TEST_F(SCPTsetPntsTest, WriteThenReadGivesTheSixBack) {
    for (const std::string format : {"SCPTsetPnts#US", "SCPTsetPnts#SI", "SCPTsetPnts", "RAW"}) {
        setFormat(format);
        point.ReadCP();
        const bool si = format == "SCPTsetPnts#SI";
        const Six six = si ? Six{24, 26, 29, 20, 18, 15.5} : Six{75.2, 80.6, 84.2, 68, 64.4, 59.9};
        set(six);
        point.WriteCP();
        // A fresh point, so the values come from the object server and not from the writer's own
        // fields.
        SCPTsetPnts other;
        bind(other, 2, kName);
        other.ReadCP();
        EXPECT_NEAR(other.occupied_cool(), six.occupied_cool, 1e-9) << format;
        EXPECT_NEAR(other.standby_cool(), six.standby_cool, 1e-9) << format;
        EXPECT_NEAR(other.unoccupied_cool(), six.unoccupied_cool, 1e-9) << format;
        EXPECT_NEAR(other.occupied_heat(), six.occupied_heat, 1e-9) << format;
        EXPECT_NEAR(other.standby_heat(), six.standby_heat, 1e-9) << format;
        EXPECT_NEAR(other.unoccupied_heat(), six.unoccupied_heat, 1e-9) << format;
    }
}

} // namespace
} // namespace test_support

namespace test_support {
namespace {

// An infinite setpoint has no number text, so it is reported as an overflow, nothing is put and
// Changed still clears.
TEST_F(SCPTsetPntsTest, ASetpointWithNoNumberTextIsLoggedAndNothingIsPut) {
    point.setstandby_heat(std::numeric_limits<double>::infinity());
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 10 SCPTsetPnts.WriteNV"});
    EXPECT_FALSE(point.Changed());
}

} // namespace
} // namespace test_support
