/*
 * Checks SNVT_lev_percent reads and writes through the shared NV test fixture, which binds the
 * point to the level variable and queues format names and value texts for each call. Values are
 * counts of 0.005 % steps, held as a signed big-endian byte pair, so raw 78 32 is 78*256+32 =
 * 20000 steps, or 100 %. The tests cover formatted and raw reads, refused shapes, raw and
 * formatted writes, overflow, a failed read, an unknown format and a write with nothing assigned.
 */
#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_lev_percent.h"
#include "tests/support/points/nv_point_fixture.h"

using points::nv::SNVT_lev_percent;
using test_support::NvTestDevice;

namespace {
constexpr const char* kName = NvTestDevice::kLevel;
constexpr const char* kReset = "SNVT_lev_percent.ReadNV - Unsupported format. Reset format in browser..";
} // namespace

class SnvtLevPercentTest : public test_support::NvPointTest {
  protected:
    SNVT_lev_percent point = bound<SNVT_lev_percent>(kName);
};

TEST_F(SnvtLevPercentTest, ReadsFormattedAndRaw) {
    // 0 200 is 200 steps, or 1 %, and 255 56 read as a signed pair is -200 steps, or -1 %. The
    // prefixed format name reads like the plain one.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"SNVT_lev_percent", "50", 50}, {"#0000000000000000[0].SNVT_lev_percent", "12.5", 12.5},
        {"RAW", "0\t200", 1},           {"RAW", "78\t32", 100},
        {"RAW", "255\t56", -1},
    };
    for (const auto& [format, text, value] : cases) {
        nextFormatName(kName, format);
        nextValueText(kName, text);
        point.ReadNV();
        EXPECT_DOUBLE_EQ(point.Value(), value) << text;
    }
    // With no queued texts, the read goes through the server's own text for the stored bytes.
    setRaw(kName, {78, 32});
    point.ReadNV();
    EXPECT_DOUBLE_EQ(point.Value(), 100);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtLevPercentTest, WrongShapesKeepTheValueWithoutCaseLines) {
    // Three tab fields under the formatted name, or a single field under RAW, each log only the
    // reset line and keep the value 3.
    for (const auto& [format, text] : {std::pair{"SNVT_lev_percent", "1\t2\t3"}, std::pair{"RAW", "100"}}) {
        point.setValue(3);
        nextFormatName(kName, format);
        nextValueText(kName, text);
        clearLog();
        point.ReadNV();
        EXPECT_EQ(log.lines, std::vector<std::string>{kReset});
        EXPECT_EQ(point.Value(), 3);
    }
}

TEST_F(SnvtLevPercentTest, RawWriteLogsVOutAndReadsBack) {
    setFormat(kName, "RAW");
    point.setValue(100);
    point.WriteNV();
    // A raw write logs its output text twice: first with only the high byte and its tab, then
    // complete.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_lev_percent.WriteNV - vOut>78\t<",
                                                   "SNVT_lev_percent.WriteNV - vOut>78\t32<"}));
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{78, 32}));
    point.setValue(-1);
    point.WriteNV();
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{255, 56}));
    point.setValue(42.345);
    point.WriteNV();
    point.ReadNV();
    // 42.345 is not a whole number of steps, so the value read back matches only within one step.
    EXPECT_NEAR(point.Value(), 42.345, 0.005);
}

TEST_F(SnvtLevPercentTest, FormattedWriteAndOverflowingRawWrite) {
    point.setValue(25);
    point.WriteNV();
    // 25 % is 5000 steps, which is 19*256+136.
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{19, 136}));
    setFormat(kName, "RAW");
    point.setValue(200); // 40000 steps
    point.WriteNV();
    // 40000 steps do not fit the signed pair, so the write logs an overflow and the bytes from the
    // 25 % write stay.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 40 SNVT_lev_percent.WriteNV"});
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{19, 136}));
}

TEST_F(SnvtLevPercentTest, ValueNotAvailableIsReported) {
    failNext("NetworkVariable.Value", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.ReadNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Device not online Line 0 SNVT_lev_percent.ReadNV"});
}

TEST_F(SnvtLevPercentTest, UnknownFormatOnWriteUsesTheTemperaturePrefix) {
    point.setValue(1);
    nextFormatName(kName, "Bogus");
    point.WriteNV();
    // The expected line carries the SNVT_temp prefix and empty text between the last markers. The
    // bytes 0 200 equal the assigned 1, and Changed is cleared.
    EXPECT_EQ(log.lines.front(), "SNVT_temp-StrToNV->Bogus< not supported for ><");
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{0, 200}));
    EXPECT_FALSE(point.Changed());
}

TEST_F(SnvtLevPercentTest, WriteWithoutAssignmentSendsNothing) {
    point.WriteNV();
    EXPECT_TRUE(log.lines.empty());
    // With no value assigned, no put reaches the variable.
    EXPECT_EQ(putsTo(kName), 0);
}
