/*
 * Tests SNVT_temp_p_US_diff, a point whose Value is a temperature difference in Fahrenheit
 * degrees. Reads take 32 off absolute Fahrenheit texts (#US and plain), take #US_diff and #SI
 * texts as they stand, and scale RAW bytes as signed hundredths of a degree Celsius times 1.8.
 * Writes turn the difference back into the device's bytes in each format. The tests also cover tab
 * rejection, RAW overflow, a read error that is logged rather than silent, forced RAW, setSI with
 * its message box on server errors, and Changed after a failed put.
 */
#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_temp_p_us_diff.h"
#include "tests/support/points/nv_point_fixture.h"

using points::nv::SNVT_temp_p_US_diff;
using test_support::NvTestDevice;

namespace {
constexpr const char* kName = NvTestDevice::kTempDiff;
constexpr const char* kReset = "SNVT_temp_p_US_diff.ReadNV - Unsupported format. Reset format in browser..";
} // namespace

class SnvtTempPUsDiffTest : public test_support::NvPointTest {
  protected:
    SNVT_temp_p_US_diff point = bound<SNVT_temp_p_US_diff>(kName);
};

TEST_F(SnvtTempPUsDiffTest, ReadsADifferenceInEveryFormat) {
    // "35.6" under #US is 35.6 - 32 = 3.6. RAW {255, 156} is -100 hundredths, or -1 C, which is
    // -1.8.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"SNVT_temp_p#US", "35.6", 3.6},
        {"SNVT_temp_p#US", "32", 0},
        {"SNVT_temp_p", "34", 2},
        {"SNVT_temp_p#US_diff", "2", 2},
        {"SNVT_temp_p#SI", "1.5", 1.5},
        {"RAW", "0\t100", 1.8},
        {"RAW", "255\t156", -1.8},
        {"RAW", "0\t0", 0},
        {"#0000000000000000[0].SNVT_temp_p#US_diff", "-2", -2},
    };
    for (const auto& [format, text, value] : cases) {
        // Each read takes the format name twice, so every case queues it twice. Otherwise the next
        // case would parse its text under the wrong name.
        nextFormatName(kName, format);
        nextFormatName(kName, format);
        nextValueText(kName, text);
        point.ReadNV();
        EXPECT_NEAR(point.Value(), value, 1e-9) << format << " " << text;
    }
    setRaw(kName, {0, 100});
    point.ReadNV(); // the server's own "#US_diff" text
    EXPECT_NEAR(point.Value(), 1.8, 1e-9);
    EXPECT_TRUE(log.lines.empty());
}

// Unlike SNVT_temp_p, a tab in the text gives no Case lines, only the reset line.
TEST_F(SnvtTempPUsDiffTest, TabsAreRefusedWithOnlyTheResetLine) {
    point.setValue(4);
    nextValueText(kName, "1\t2");
    point.ReadNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{kReset});
    EXPECT_EQ(point.Value(), 4);
}

struct DiffWriteCase {
    const char* format;
    double value;
    std::vector<std::uint8_t> raw;
};

TEST_F(SnvtTempPUsDiffTest, WritesTheDifferenceInEveryFormat) {
    // #US sends the difference plus 32 as a whole Fahrenheit reading, with halves rounded to the
    // even degree: 34.5 goes to 34 and 29.5 goes to 30.
    const DiffWriteCase cases[] = {
        {"SNVT_temp_p#US_diff", 2, {0, 111}}, // 2 F = 1.11 C
        {"SNVT_temp_p#US", 2, {0, 111}},      // 34 F
        {"SNVT_temp_p#US", 2.5, {0, 111}},    // rounded to 34 F
        {"SNVT_temp_p#US", -2.5, {255, 145}}, // 30 F = -1.11 C
        {"SNVT_temp_p#SI", 1.5, {0, 150}},    {"RAW", 1.8, {0, 100}}, {"RAW", -1.8, {255, 156}},
    };
    for (const auto& c : cases) {
        setFormat(kName, c.format);
        point.setValue(c.value);
        point.WriteNV();
        EXPECT_EQ(rawOf(kName), c.raw) << c.format << " " << c.value;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtTempPUsDiffTest, RawWriteBeyond16BitsSendsNothing) {
    setFormat(kName, "RAW");
    setRaw(kName, {4, 4});
    // 600 F is 600 / 1.8 = 333.33 C, which is 33333 hundredths and above 32767, so the bytes {4,
    // 4} stay.
    point.setValue(600);
    point.WriteNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 40 SNVT_temp_p_US_diff.WriteNV"});
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{4, 4}));
}

TEST_F(SnvtTempPUsDiffTest, EveryReadErrorIsLoggedTheValueNotAvailableIncluded) {
    // Unlike SNVT_temp_p, a device that is not online is logged on a read.
    failNext("NetworkVariable.Value", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.ReadNV();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Error-Device not online Line 0 SNVT_temp_p_US_diff.ReadNV"}));
}

TEST_F(SnvtTempPUsDiffTest, UnknownFormatForcesRaw) {
    setRaw(kName, {0, 100});
    nextFormatName(kName, "Bogus");
    nextFormatName(kName, "Bogus");
    nextValueText(kName, "x");
    // The value comes from the bytes {0, 100} after RAW is forced, not from the queued "x".
    point.ReadNV();
    EXPECT_EQ(log.lines.front(), ">Bogus< is an unsupported Format");
    EXPECT_EQ(log.lines.back(), "            Success");
    EXPECT_NEAR(point.Value(), 1.8, 1e-9);
}

TEST_F(SnvtTempPUsDiffTest, SiSwitchesAndServerErrorsShowABox) {
    point.ReadNV();
    point.setSI(true);
    EXPECT_EQ(nv(kName)->FormatName(), "SNVT_temp_p#SI");
    EXPECT_TRUE(point.SI());
    point.ReadNV();
    point.setSI(false);
    EXPECT_EQ(nv(kName)->FormatName(), "SNVT_temp_p#US");
    point.ReadNV();
    // Unlike SNVT_temp_p, an invalid-value error from the server on the format switch is shown in
    // a box rather than logged.
    failNext("NetworkVariable.FormatName=", kName, platform::lns::kErrInvalidValue, "refused");
    point.setSI(true);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].title, "SNVT_temp_p_US_diff.SetFormatType");
    EXPECT_EQ(boxes->shown()[0].text, "Error - refused Line 0");
}

TEST_F(SnvtTempPUsDiffTest, ScopedNameSwitchesWithoutABoxOnEveryPoll) {
    setFormat(kName, "#0000000000000000[0].SNVT_temp_p#US_diff");
    // Three polls of a read followed by setSI(true) keep the scope prefix and never show a box.
    for (int poll = 0; poll < 3; ++poll) {
        point.ReadNV();
        point.setSI(true);
    }
    EXPECT_EQ(nv(kName)->FormatName(), "#0000000000000000[0].SNVT_temp_p#SI");
    EXPECT_TRUE(boxes->shown().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtTempPUsDiffTest, ChangedIsClearedAfterAFailedWrite) {
    point.setValue(1);
    // The failed put is logged, and Changed is cleared even so.
    failNext("NetworkVariable.Value=", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.WriteNV();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Error-Device not online Line 10 SNVT_temp_p_US_diff.WriteNV"});
    EXPECT_FALSE(point.Changed());
}
