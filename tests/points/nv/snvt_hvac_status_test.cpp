// SNVT_hvac_status through the object server: mode first in the structure,
// last in the interface; the two "Data Format Error" forms; read only.

#include "points/nv/snvt_hvac_status.h"
#include "tests/support/points/structured_device.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using points::nv::SNVT_hvac_status;
using ::testing::ElementsAre;

// Name under which the point is bound; it also appears in the expected error lines as
// >nvoUnitStatus<.
constexpr const char* kStatus = "nvoUnitStatus";

// Expected values of one read: the mode as a number, the five outputs in the order noted beside
// them, and the alarm value.
struct Status {
    int mode;
    std::array<double, 5> outputs; // primary, secondary, cool, econ, fan
    int alarm;
};

// Compares each getter with the expected struct, the outputs within 1e-9 so decimal values such as
// 163.835 match despite floating rounding.
void expectStatus(const SNVT_hvac_status& p, const Status& s) {
    EXPECT_EQ(p.Mode(), s.mode);
    EXPECT_NEAR(p.heat_output_primary(), s.outputs[0], 1e-9);
    EXPECT_NEAR(p.heat_output_secondary(), s.outputs[1], 1e-9);
    EXPECT_NEAR(p.cool_output(), s.outputs[2], 1e-9);
    EXPECT_NEAR(p.econ_output(), s.outputs[3], 1e-9);
    EXPECT_NEAR(p.fan_output(), s.outputs[4], 1e-9);
    EXPECT_EQ(p.in_alarm(), s.alarm);
}

// Each test gets a fresh device, log capture and point, and SetUp binds the point to the device's
// variable before the test body runs.
class HvacStatusTest : public ::testing::Test {
  protected:
    points_test::StructuredDevice dev;
    test_support::LogCapture log;
    SNVT_hvac_status point;

    void SetUp() override {
        point.setDevice(dev.device());
        point.setNvName(kStatus);
    }
    // Reads a text that sets every field to a known value first.
    void readKnown() {
        // Faults are cleared before and after the known read, and the log after it, so a test sees
        // only what its own read does. HVAC_HEAT,1,...,6 leaves mode 1, outputs 1 to 5 and alarm
        // 6, the values the error tests expect to survive.
        dev.faults().clear();
        dev.scriptFormatName(kStatus, "SNVT_hvac_status");
        dev.scriptValue(kStatus, "HVAC_HEAT,1,2,3,4,5,6");
        point.ReadNV();
        dev.faults().clear();
        log.lines.clear();
    }
};

struct ReadCase {
    const char* format;
    const char* text;
    Status expected;
};

// Runs ParsesTheStructure once for each ReadCase listed below.
class HvacStatusRead : public HvacStatusTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(HvacStatusRead, ParsesTheStructure) {
    const auto& c = GetParam();
    dev.setFormat(kStatus, c.format);
    dev.scriptValue(kStatus, c.text);
    point.ReadNV();
    expectStatus(point, c.expected);
    // The streamed front() is only evaluated when the check fails, so it is never called on an
    // empty vector.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// Formatted texts hold seven comma fields: a mode name and six numbers, where a leading space is
// accepted and x gives 0. Raw texts hold twelve tab fields: a mode byte, five big-endian pairs of
// 0.005 % steps, then the alarm byte. So 127 255 is 32767 steps, times 0.005 gives 163.835, and
// 128 0 is -32768 steps, giving -163.84.
INSTANTIATE_TEST_SUITE_P(
    Texts, HvacStatusRead,
    ::testing::Values(ReadCase{"SNVT_hvac_status", "HVAC_COOL,0,0,50,0,0,0", {3, {0, 0, 50, 0, 0}, 0}},
                      ReadCase{"SNVT_hvac_status",
                               "HVAC_EMERG_STEAM,1.5, 2.25,x,-163.84,163.835,7",
                               {17, {1.5, 2.25, 0, -163.84, 163.835}, 7}},
                      // Mode texts match whole and with case; the alarm rounds half to even.
                      ReadCase{"SNVT_hvac_status", "hvac_cool,0,0,0,0,0,2.5", {255, {0, 0, 0, 0, 0}, 2}},
                      ReadCase{"SNVT_hvac_status", "HVAC_NUL,0,0,0,0,0,255", {255, {0, 0, 0, 0, 0}, 255}},
                      // 39 16 = 10000 steps = 50 %; 255 255 = -1 step; 128 0 and 127 255 the ends.
                      ReadCase{"RAW",
                               "3\t39\t16\t255\t255\t128\t0\t127\t255\t0\t1\t9",
                               {3, {50, -0.005, -163.84, 163.835, 0.005}, 9}},
                      ReadCase{"Raw", "255\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0", {255, {0, 0, 0, 0, 0}, 0}}));

// With only raw bytes set, the read goes through the text the server builds for them, and 39 16
// again gives 50.
TEST_F(HvacStatusTest, TheServersOwnTextReads) {
    dev.setRawText(kStatus, "3\t39\t16\t0\t0\t0\t0\t0\t0\t0\t0\t1");
    point.ReadNV();
    expectStatus(point, {3, {50, 0, 0, 0, 0}, 1});
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HvacStatusTest, WrongSeparatorCountsKeepEveryField) {
    struct Case {
        const char* format;
        const char* text;
        const char* line;
    };
    // A formatted text needs exactly six commas and a raw text exactly eleven tabs. One field too
    // few or too many logs one error line, the formatted one without the final period, and every
    // field keeps its readKnown value.
    const Case cases[] = {
        {"SNVT_hvac_status", "HVAC_COOL,0,0,0,0,0", "SNVT_hvac_status.ReadNV - Data Format Error"},
        {"SNVT_hvac_status", "HVAC_COOL,0,0,0,0,0,0,0", "SNVT_hvac_status.ReadNV - Data Format Error"},
        {"RAW", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11", "SNVT_hvac_status.ReadNV - Data Format Error."},
        {"RAW", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13", "SNVT_hvac_status.ReadNV - Data Format Error."},
    };
    for (const auto& c : cases) {
        readKnown();
        dev.scriptFormatName(kStatus, c.format);
        dev.scriptValue(kStatus, c.text);
        point.ReadNV();
        EXPECT_THAT(log.lines, ElementsAre(c.line)) << c.text;
        expectStatus(point, {1, {1, 2, 3, 4, 5}, 6});
    }
}

// An alarm of 256 logs an overflow line, but the mode and outputs before it are still taken,
// giving mode 6 and outputs 0, while the alarm keeps 6 from readKnown.
TEST_F(HvacStatusTest, AlarmOutOfRangeIsReportedAndKept) {
    readKnown();
    dev.scriptFormatName(kStatus, "SNVT_hvac_status");
    dev.scriptValue(kStatus, "HVAC_OFF,0,0,0,0,0,256");
    point.ReadNV();
    EXPECT_THAT(log.lines,
                ElementsAre("Err.Number(6)-Overflow Line 40 SNVT_hvac_status.ReadNV >nvoUnitStatus<"));
    expectStatus(point, {6, {0, 0, 0, 0, 0}, 6});
}

// A mode byte that is not a number logs a type mismatch and leaves the mode at 1. The later fields
// are still parsed, giving 50 from 39 16 and alarm 4.
TEST_F(HvacStatusTest, RawByteThatDoesNotConvertIsReportedAndTheParseGoesOn) {
    readKnown();
    dev.scriptFormatName(kStatus, "RAW");
    dev.scriptValue(kStatus, "x\t39\t16\t0\t0\t0\t0\t0\t0\t0\t0\t4");
    point.ReadNV();
    EXPECT_THAT(log.lines,
                ElementsAre("Err.Number(13)-Type mismatch Line 40 SNVT_hvac_status.ReadNV >nvoUnitStatus<"));
    expectStatus(point, {1, {50, 0, 0, 0, 0}, 4});
}

// The prefixed format name, returned once, is refused as unsupported, so the point forces RAW and
// reads all twelve raw fields, taking the last one, 7, as the alarm.
TEST_F(HvacStatusTest, ForcedSwitchParsesTheRawTextWithItsLastFieldWhole) {
    dev.setRawText(kStatus, "3\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t7");
    dev.setFormat(kStatus, "RAW");
    dev.scriptFormatNameOnce(kStatus, "#0000000000000000[0].SNVT_hvac_status");
    point.ReadNV();
    EXPECT_EQ(log.lines.at(0), "SNVT_hvac_status.ReadNV - Unsupported DS format.");
    EXPECT_EQ(log.lines.at(3), "            Success");
    expectStatus(point, {3, {0, 0, 0, 0, 0}, 7});
}

// The first WriteNV, right after a read with nothing changed, logs nothing. After setMode it logs
// the not-implemented line, puts no value, clears Changed and keeps mode 6.
TEST_F(HvacStatusTest, WriteOnlySaysItIsNotImplemented) {
    point.ReadNV();
    dev.faults().clearCalls();
    point.WriteNV();
    EXPECT_TRUE(log.lines.empty());

    point.setMode(6);
    EXPECT_TRUE(point.Changed());
    point.WriteNV();
    EXPECT_THAT(log.lines, ElementsAre("SNVT_hvac_status.WriteNV(SNVT_hvac_status) ***NOT IMPLEMENTED***"));
    for (const auto& call : dev.faults().calls())
        EXPECT_NE(call.operation, "NetworkVariable.Value=");
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(point.Mode(), 6);
}

// setNvName throws for an unknown name but still keeps the name. The read then logs the error 91
// line twice, followed by the data error line with its period.
TEST_F(HvacStatusTest, FailedBindingReachesTheCaller) {
    SNVT_hvac_status unbound;
    unbound.setDevice(dev.device());
    EXPECT_THROW(unbound.setNvName("nvoMissing"), platform::runtime::PlatformError);
    EXPECT_EQ(unbound.NvName(), "nvoMissing");
    unbound.ReadNV();
    const std::string line = "Err.Number(91)-Object variable or With block variable not set Line 0 "
                             "SNVT_hvac_status.ReadNV >nvoMissing<";
    EXPECT_THAT(log.lines, ElementsAre(line, line, "SNVT_hvac_status.ReadNV - Data Format Error."));
}

// With no device set, binding throws a PlatformError whose number is 91.
TEST_F(HvacStatusTest, NoDeviceIsError91) {
    SNVT_hvac_status orphan;
    try {
        orphan.setNvName(kStatus);
        FAIL() << "no error";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, 91);
    }
}

} // namespace
