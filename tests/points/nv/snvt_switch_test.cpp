/*
 * Tests the SNVT_switch point on a test device, where a level and a state travel together as two
 * bytes. ReadNV takes them from formatted text ("level state") or RAW text (two tab-separated
 * bytes), and WriteNV turns them back into bytes. Each test queues the device's next format name
 * and value text, or sets its raw bytes, then runs ReadNV or WriteNV. It then checks Value, State,
 * Changed, the bytes the device holds and the captured log lines. Rejected texts, overflows,
 * failed accesses, unknown formats and an unbound point are each expected to give a fixed set of
 * log lines.
 */
#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_switch.h"
#include "tests/support/points/nv_point_fixture.h"

using points::nv::SNVT_switch;
using test_support::NvTestDevice;

namespace {
constexpr const char* kName = NvTestDevice::kSwitch;
// Logged by ReadNV when a text does not have the shape its format needs; the point's level and
// state are then left as they were.
constexpr const char* kReset = "SNVT_switch.ReadNV - Unsupported format. Reset format in browser..";
} // namespace

class SnvtSwitchTest : public test_support::NvPointTest {
  protected:
    // Each test starts with a point already bound to the device's switch variable.
    SNVT_switch point = bound<SNVT_switch>(kName);
};

// One read: the format name the device answers, the value text it answers, and the level and state
// expected afterwards.
struct SwitchReadCase {
    const char* format;
    const char* text;
    double value;
    std::int16_t state;
};

TEST_F(SnvtSwitchTest, ReadsLevelAndState) {
    // A RAW level byte is halved: 200 gives 100, 1 gives 0.5 and 4 gives 2. A RAW state byte reads
    // as its byte value, so 255 stays 255, while formatted "-1" reads -1. The scoped name ending
    // in ".SNVT_switch" parses like the plain name, and an empty format name parses like RAW.
    const SwitchReadCase cases[] = {
        {"SNVT_switch", "100.0 1", 100, 1},
        {"SNVT_switch", "0.0 -1", 0, -1},
        {"#0000000000000000[0].SNVT_switch", "50.5 0", 50.5, 0},
        {"RAW", "200\t1", 100, 1},
        {"RAW", "1\t0", 0.5, 0},
        {"RAW", "0\t255", 0, 255},
        {"", "4\t1", 2, 1},
    };
    for (const auto& c : cases) {
        setFormat(kName, "SNVT_switch");
        nextFormatName(kName, c.format);
        nextValueText(kName, c.text);
        point.ReadNV();
        EXPECT_EQ(point.Value(), c.value) << c.text;
        EXPECT_EQ(point.State(), c.state) << c.text;
    }
    // None of these reads is expected to log anything.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtSwitchTest, ReadsTheServersOwnText) {
    // With only bytes set, the device answers its own formatted text. The null state byte 255 then
    // reads back as -1, not as the 255 a RAW read gives.
    setRaw(kName, {200, 255});
    point.ReadNV();
    EXPECT_EQ(point.Value(), 100);
    EXPECT_EQ(point.State(), -1);
}

TEST_F(SnvtSwitchTest, TextsOfTheWrongShapeLeaveBothFields) {
    // The shapes rejected here are a missing state, two blanks between the fields, a RAW text
    // without a tab or with a third field, and empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"SNVT_switch", "100.0"}, {"SNVT_switch", "100.0  1"}, {"SNVT_switch", ""},
        {"RAW", "200"},           {"RAW", "200\t1\t0"},        {"RAW", ""},
    };
    for (const auto& [format, text] : cases) {
        // Known values are set before each read so the test can show that a rejected text changes
        // neither field.
        point.setValue(10);
        point.setState(1);
        nextFormatName(kName, format);
        nextValueText(kName, text);
        clearLog();
        point.ReadNV();
        EXPECT_EQ(log.lines, std::vector<std::string>{kReset}) << text;
        EXPECT_EQ(point.Value(), 10);
        EXPECT_EQ(point.State(), 1);
    }
}

// 40000 does not fit the 16-bit state, so an overflow is logged and State reads 0, while the level
// is still taken. In RAW, "10\t40000" still yields the level 10 / 2 = 5.
TEST_F(SnvtSwitchTest, StateOverflowKeepsTheStateAndTakesTheLevel) {
    nextValueText(kName, "20.0 40000");
    point.ReadNV();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Err.Number(6)-Overflow Line 52 SNVT_switch.ReadNV >nviFanOnAuto<"});
    EXPECT_EQ(point.Value(), 20);
    EXPECT_EQ(point.State(), 0);
    clearLog();
    nextFormatName(kName, "RAW");
    nextValueText(kName, "10\t40000");
    point.ReadNV();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Err.Number(6)-Overflow Line 930 SNVT_switch.ReadNV >nviFanOnAuto<"});
    EXPECT_EQ(point.Value(), 5);
}

// One write: the format the device holds, the level and state set on the point, and the two bytes
// expected on the device.
struct SwitchWriteCase {
    const char* format;
    double value;
    std::int16_t state;
    std::vector<std::uint8_t> raw;
};

TEST_F(SnvtSwitchTest, WritesFormattedAndRaw) {
    // The level is doubled and rounded into the first byte: 33.33 becomes 66.66 and then 67, and
    // 50.5 becomes 101. The state -1 goes out as byte 255 in both formats.
    const SwitchWriteCase cases[] = {
        {"SNVT_switch", 100, 1, {200, 1}},
        {"SNVT_switch", 0, -1, {0, 255}},
        {"SNVT_switch", 33.33, 1, {67, 1}},
        {"RAW", 100, 1, {200, 1}},
        {"RAW", 0, 0, {0, 0}},
        {"RAW", 50.5, 1, {101, 1}},
        // Only bytes go out: the null state as 255, a level between steps rounded.
        {"RAW", 0, -1, {0, 255}},
        {"RAW", 33.33, 1, {67, 1}},
    };
    for (const auto& c : cases) {
        setFormat(kName, c.format);
        point.setValue(c.value);
        point.setState(c.state);
        point.WriteNV();
        EXPECT_EQ(rawOf(kName), c.raw) << c.format << " " << c.value << " " << c.state;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtSwitchTest, FailedFormattedPutIsReportedWithLabel40) {
    point.setValue(33.33);
    point.setState(1);
    nextFormatName(kName, "SNVT_switch");
    // The raised fault makes the next put of the value fail with the text "seen", which WriteNV
    // logs in an Error- line.
    device.faults().raise("NetworkVariable.Value=", kName, 1, "seen");
    point.WriteNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-seen Line 40 SNVT_switch.WriteNV >nviFanOnAuto<"});
}

TEST_F(SnvtSwitchTest, RawWriteOfAValueThatIsNoByteSendsNothing) {
    setFormat(kName, "RAW");
    // The bytes are preset to {3, 3} so the test can show that none of these writes reaches the
    // device.
    setRaw(kName, {3, 3});
    // Each case leaves a byte: level 200 doubles to 400 and -1 to -2, and states 300 and -200 lie
    // outside 0..255 even with -1 taken as 255.
    const std::pair<double, std::int16_t> cases[] = {{200, 1}, {-1, 0}, {0, 300}, {0, -200}};
    for (const auto& [value, state] : cases) {
        clearLog();
        point.setValue(value);
        point.setState(state);
        point.WriteNV();
        EXPECT_EQ(log.lines,
                  std::vector<std::string>{"Error-Overflow Line 70 SNVT_switch.WriteNV >nviFanOnAuto<"});
    }
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{3, 3}));
}

// Unlike SNVT_temp_p, this point sends its values after a read even though no setter was called,
// so the device's {0, 0} is replaced by the bytes that were read.
TEST_F(SnvtSwitchTest, WritesEvenWithoutAnAssignment) {
    setRaw(kName, {200, 1});
    point.ReadNV();
    setRaw(kName, {0, 0});
    point.WriteNV();
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{200, 1}));
}

TEST_F(SnvtSwitchTest, UnknownFormatOnReadNamesItInTheAttemptingLine) {
    // The first queued text "x" goes with the unknown name. After the forced switch to RAW, the
    // second text "200\t1" is parsed, giving 100 and 1.
    nextFormatName(kName, "Bogus");
    nextValueText(kName, "x");
    nextValueText(kName, "200\t1");
    point.ReadNV();
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "SNVT_switch.ReadNV - Unsupported DS format.", "            Data = >x<",
                             "            Attempting to force >Bogus< to >RAW< DSformatType...",
                             "            Success"}));
    EXPECT_EQ(point.Value(), 100);
    EXPECT_EQ(point.State(), 1);
}

// On a write, the unknown format gives the shared StrToNV lines with empty data text, and the
// values still go out as RAW bytes.
TEST_F(SnvtSwitchTest, UnknownFormatOnWriteUsesTheCommonLines) {
    point.setValue(100);
    point.setState(1);
    nextFormatName(kName, "Bogus");
    point.WriteNV();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_switch-StrToNV->Bogus< not supported for ><",
                                                   "            Data = ><",
                                                   "            Attempting to force to >RAW< DSformatType...",
                                                   "            Success"}));
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{200, 1}));
}

// failNext makes only the next access of the named operation fail. After either failure Changed is
// false, although setState had just set it.
TEST_F(SnvtSwitchTest, FailedReadAndWriteClearChanged) {
    point.setState(1);
    failNext("NetworkVariable.Value", kName, platform::lns::kErrNotOpen, "closed");
    point.ReadNV();
    EXPECT_FALSE(point.Changed());
    point.setState(1);
    failNext("NetworkVariable.Value=", kName, platform::lns::kErrNotOpen, "closed");
    point.WriteNV();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(log.lines.back(), "Error-closed Line 40 SNVT_switch.WriteNV >nviFanOnAuto<");
}

TEST_F(SnvtSwitchTest, ValueNotAvailableIsNotReported) {
    // A device that is not online on a read logs no error line of its own.
    failNext("NetworkVariable.Value", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.ReadNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{kReset}); // the never-read text is no switch text
}

// With no device, setNvName throws and the point stays unbound. Every access after that logs the
// "object variable not set" error: ReadNV logs it twice before the reset line, and WriteNV logs it
// in two Error- lines.
TEST_F(SnvtSwitchTest, UnboundPointReportsEachAccess) {
    SNVT_switch unbound;
    EXPECT_THROW(unbound.setNvName(kName), platform::runtime::PlatformError); // no device
    unbound.ReadNV();
    const std::string e91 = "Object variable or With block variable not set";
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Err.Number(91)-" + e91 + " Line 0 SNVT_switch.ReadNV >nviFanOnAuto<",
                             "Err.Number(91)-" + e91 + " Line 0 SNVT_switch.ReadNV >nviFanOnAuto<", kReset}));
    clearLog();
    unbound.WriteNV();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Error-" + e91 + " Line 0 SNVT_switch.WriteNV >nviFanOnAuto<",
                                        "Error-" + e91 + " Line 80 SNVT_switch.WriteNV >nviFanOnAuto<"}));
}
