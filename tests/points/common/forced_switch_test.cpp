/*
 * Tests forcing a network variable's format to raw. forceToRaw logs the given lines, the data and
 * the outcome, then reads the format name back to see whether raw took. It passes errors to an
 * ErrorScope together with a label. The fixture binds a test device's count variable before each
 * test and collects each report as label:description.
 */
#include "platform/lns/lns.h"
#include "points/common/forced_switch.h"
#include "tests/support/log_capture.h"
#include "tests/support/points/nv_test_device.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

using namespace points;
using test_support::NvTestDevice;

class ForcedSwitchTest : public ::testing::Test {
  protected:
    test_support::TempRoot root;
    NvTestDevice device{{{NvTestDevice::kCount, "SNVT_count"}}};
    BoundObject<platform::lns::NetworkVariable> nv;
    std::vector<std::string> reports;
    ErrorScope scope{[this](const PlatformError& e, int label) {
        reports.push_back(std::to_string(label) + ":" + e.description);
    }};

    void SetUp() override { nv.set(device.nv(NvTestDevice::kCount)); }
};

TEST_F(ForcedSwitchTest, LogsItsLinesAndSetsRaw) {
    test_support::LogCapture log;
    // The given line comes first, then the data line, the attempt line and the outcome.
    EXPECT_TRUE(forceToRaw(scope, nv, {"first"}, "12", 30, 800));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "            Data = >12<",
                                                   "            Attempting to force to >RAW< DSformatType...",
                                                   "            Success"}));
    EXPECT_EQ(nv->FormatName(), "RAW");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ForcedSwitchTest, ReportsTheNameKeptWhenRawDidNotTake) {
    device.faults().returnText("NetworkVariable.FormatName", "", "SNVT_count");
    test_support::LogCapture log;
    // A second given line takes the place of the default attempt line, so it sits third, after the
    // data line.
    EXPECT_FALSE(forceToRaw(scope, nv, {"first", "attempting"}, "", 30, 800));
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[2], "attempting");
    EXPECT_EQ(log.lines[3], "            Failed... DSFormatType = >SNVT_count<");
}

TEST_F(ForcedSwitchTest, AFailingReadBackCountsAsTakenAndIsReportedWithTheSwitchLabel) {
    // When the read-back throws, the call still returns true and logs Success, and the error is
    // reported with label 800.
    device.faults().raise("NetworkVariable.FormatName", "", platform::lns::kErrNotOpen, "closed");
    test_support::LogCapture log;
    EXPECT_TRUE(forceToRaw(scope, nv, {"first"}, "", 30, 800));
    EXPECT_EQ(reports, std::vector<std::string>{"800:closed"});
    EXPECT_EQ(log.lines.back(), "            Success");
}

TEST_F(ForcedSwitchTest, RawSetWithoutLinesForTheByteClass) {
    test_support::LogCapture log;
    // setRawAndCheck takes only a label and writes no log lines.
    EXPECT_TRUE(setRawAndCheck(scope, nv, 40));
    EXPECT_TRUE(log.lines.empty());
}
