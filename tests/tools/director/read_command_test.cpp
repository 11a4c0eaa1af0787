// director read: the device model's view of the demo device, per read mode.

#include "tests/tools/director/director_fixture.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

using test_support::ProgramOutput;

class DirectorRead : public DirectorTest {
  protected:
    // Every test reads a freshly seeded demo device; ASSERT_EQ stops the test with the seeding's
    // error text if seed-demo fails.
    void SetUp() override {
        auto seed = director({"seed-demo"});
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }
    // Splits on newlines with getline, so a trailing newline adds no empty last entry and each
    // printed line counts once.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }
};

TEST_F(DirectorRead, PrintsEveryPointOfTheReadModeWithTheModelsValues) {
    auto all = director({"read", kDemoDevice});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    auto printed = lines(all.out);
    // The header plus one line per point: 1 + 77 = 78, matching the count the header itself
    // announces.
    ASSERT_EQ(printed.size(), 78u) << all.out;
    EXPECT_EQ(printed[0], "device WSHP Demo/Subsystem 1/WSHP-1: read mode 99, 77 points");
    EXPECT_EQ(printed[1], "nviSetpoint\tValue=73.99");
    EXPECT_EQ(printed[21], "nvoSpaceTemp\tValue=72");
    EXPECT_EQ(printed[24], "nviClearAlarm\tState=0 Value=0");
    EXPECT_EQ(printed[77], "WSHP/SCPThvacType\tValue=HVT_HEAT_PUMP EnumValue=3");
    // Nothing failed on the way.
    EXPECT_EQ(all.err.find("Error"), std::string::npos) << all.err;

    // Mode 0 is a different read mode with its own point list: 32 lines is the header plus 31
    // points.
    auto status = director({"read", kDemoDevice, "--mode", "0"});
    ASSERT_EQ(status.exitCode, 0) << status.err;
    auto tab = lines(status.out);
    ASSERT_EQ(tab.size(), 32u);
    EXPECT_EQ(tab[1], "nvoFanOnAuto\tState=1 Value=100");
    // rfind from position 0 returning 0 checks only the prefix, so the rest of this line's fields
    // are not pinned.
    EXPECT_EQ(tab[31].rfind("WSHP/SCPTsetPnts\toccupied_cool=73.99 ", 0), 0u) << tab[31];

    // A second run reads the same.
    EXPECT_EQ(director({"read", kDemoDevice}).out, all.out);
}

TEST_F(DirectorRead, RefusesABadModeAndAnUnknownDevice) {
    auto badMode = director({"read", kDemoDevice, "--mode", "tab"});
    // An unparsable option exits with 2, while an unknown device exits with 1, and each error
    // names its cause.
    EXPECT_EQ(badMode.exitCode, 2);
    EXPECT_NE(badMode.err.find("--mode"), std::string::npos) << badMode.err;
    auto unknown = director({"read", "WSHP Demo/Subsystem 1/WSHP-9"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("WSHP-9"), std::string::npos) << unknown.err;
}

} // namespace
