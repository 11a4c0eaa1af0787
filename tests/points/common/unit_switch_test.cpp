/*
 * Tests switching a format name between its US and SI units. unitSwitchTarget computes the target
 * name and hands back the base, which is the part before the last '#'. setFormatType sets the
 * target on the variable, reads the name back and logs the name kept when the switch did not take.
 * It passes each error with its label to a handler, and the handler's result decides whether it
 * goes on.
 */
#include "platform/lns/lns.h"
#include "points/common/unit_switch.h"
#include "tests/support/log_capture.h"
#include "tests/support/points/nv_test_device.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

using namespace points;

// si picks the unit to switch to. offSuffix is the suffix added when switching to US, so
// "#US_diff" yields a US difference format. target and base are the expected outputs, and both are
// empty when no switch happens.
struct TargetCase {
    const char* formatName;
    bool si;
    const char* offSuffix;
    const char* target;
    const char* base;
};

TEST(UnitSwitchTarget, SwitchesBetweenUsAndSiOnTheBaseBeforeTheLastHash) {
    const TargetCase cases[] = {
        {"SNVT_temp_p#US", true, "#US", "SNVT_temp_p#SI", "SNVT_temp_p"},
        {"SNVT_temp_p#SI", false, "#US", "SNVT_temp_p#US", "SNVT_temp_p"},
        {"SNVT_temp_p#US_diff", true, "#US", "SNVT_temp_p#SI", "SNVT_temp_p"},
        {"SNVT_temp_setpt#SI", false, "#US_diff", "SNVT_temp_setpt#US_diff", "SNVT_temp_setpt"},
        // The scoped name keeps its scope instead of asking for a bare "#SI".
        {"#0000000000000000[0].SNVT_temp_p#US_diff", true, "#US", "#0000000000000000[0].SNVT_temp_p#SI",
         "#0000000000000000[0].SNVT_temp_p"},
        // Never switched: no "#", already in the unit, or nothing before the "#".
        {"SNVT_temp_p", true, "#US", "", ""},
        {"RAW", true, "#US", "", ""},
        {"", false, "#US", "", ""},
        {"SNVT_temp_p#SI", true, "#US", "", ""},
        {"SNVT_temp_p#US", false, "#US", "", ""},
        {"#US_diff", true, "#US", "", ""},
    };
    for (const auto& c : cases) {
        std::string base;
        // base is an output argument, and it comes back empty whenever no target is returned.
        EXPECT_EQ(unitSwitchTarget(c.formatName, base, c.si, c.offSuffix), c.target)
            << c.formatName << " " << c.si;
        EXPECT_EQ(base, c.base) << c.formatName;
    }
}

class SetFormatTypeTest : public ::testing::Test {
  protected:
    test_support::TempRoot root;
    test_support::NvTestDevice device;
    BoundObject<platform::lns::NetworkVariable> nv;
    std::string base;
    std::vector<std::pair<std::int32_t, int>> errors;
    // Returning false lets setFormatType go on to the read-back.
    UnitSwitchErrorHandler onError = [this](const PlatformError& e, int label) {
        errors.emplace_back(e.number, label);
        return false;
    };

    void SetUp() override { nv.set(device.nv(test_support::NvTestDevice::kTemp)); }
};

TEST_F(SetFormatTypeTest, SetsTheOtherUnitOnTheObject) {
    test_support::LogCapture log;
    setFormatType(nv, "SNVT_temp_p#US", base, true, onError);
    EXPECT_EQ(nv->FormatName(), "SNVT_temp_p#SI");
    setFormatType(nv, "SNVT_temp_p#SI", base, false, onError);
    EXPECT_EQ(nv->FormatName(), "SNVT_temp_p#US");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SetFormatTypeTest, LogsTheNameKeptWhenTheSwitchDidNotTake) {
    test_support::LogCapture log;
    device.faults().returnText("NetworkVariable.FormatName", test_support::NvTestDevice::kTemp,
                               "SNVT_temp_p#US");
    setFormatType(nv, "SNVT_temp_p#US", base, true, onError);
    EXPECT_EQ(log.lines, std::vector<std::string>{"            Failed... DSFormatType = >SNVT_temp_p#US<"});
}

TEST_F(SetFormatTypeTest, HandlerDecidesWhetherToGoOnAfterAnError) {
    // The FormatName setter refuses, so the error arrives with label 0, before any read-back.
    device.faults().raise("NetworkVariable.FormatName=", "", platform::lns::kErrInvalidValue, "refused");
    bool stop = true;
    int calls = 0;
    setFormatType(nv, "SNVT_temp_p#US", base, true, [&](const PlatformError& e, int label) {
        ++calls;
        EXPECT_EQ(e.number, platform::lns::kErrInvalidValue);
        EXPECT_EQ(label, 0);
        return stop;
    });
    EXPECT_EQ(calls, 1); // ended at once: no read-back
    EXPECT_EQ(nv->FormatName(), "SNVT_temp_p#US");
}
