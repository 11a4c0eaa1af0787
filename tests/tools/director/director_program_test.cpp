// The director program, run as a user runs it: by argument vector, on a
// platform folder given with --root.

#include "tests/tools/director/director_fixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using test_support::ProgramOutput;

class DirectorProgram : public DirectorTest {
  protected:
    ProgramOutput seeded() {
        auto seed = director({"seed-demo"});
        EXPECT_EQ(seed.exitCode, 0) << seed.err;
        return seed;
    }

    // The show line of a point: label TAB format TAB value.
    std::string pointLine(const std::string& label) {
        auto show = director({"show", kDemoDevice});
        std::istringstream lines(show.out);
        std::string line;
        while (std::getline(lines, line))
            if (line.rfind(label + "\t", 0) == 0)
                return line;
        return {};
    }
};

TEST_F(DirectorProgram, SeedsTheDemoAndShowsAllPoints) {
    auto first = seeded();
    EXPECT_NE(first.out.find("Created"), std::string::npos);
    EXPECT_TRUE(fs::exists(root_.path() / "LonWorks" / "import" / "KorrinVTU_WSHP.XIF"));

    auto show = director({"show", kDemoDevice});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    auto points = std::count_if(show.out.begin(), show.out.end(), [](char c) { return c == '\n'; }) - 1;
    EXPECT_EQ(points, 77) << show.out;
    EXPECT_EQ(pointLine("nvoSpaceTemp"), "nvoSpaceTemp\tSNVT_temp_p#US\t72.00");
    EXPECT_NE(pointLine("nviOccManCmd/SCPTbypassTime"), "");

    auto again = director({"seed-demo"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_NE(again.out.find("exists already"), std::string::npos);

    auto list = director({"networks"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.out.find("network WSHP Demo"), std::string::npos);
    EXPECT_NE(list.out.find("device WSHP-1: state 4 (online), commissioned"), std::string::npos) << list.out;
}

TEST_F(DirectorProgram, SetWritesAndKeepsTheValue) {
    seeded();
    auto set = director({"set", kDemoDevice, "nviSetpoint", "75"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(pointLine("nviSetpoint"), "nviSetpoint\tSNVT_temp_p#US\t75.00");

    auto cp = director({"set", kDemoDevice, "WSHP/SCPTlocation", "Plant room"});
    ASSERT_EQ(cp.exitCode, 0) << cp.err;
    EXPECT_EQ(pointLine("WSHP/SCPTlocation"), "WSHP/SCPTlocation\tSCPTlocation\tPlant room");
}

TEST_F(DirectorProgram, RefusesUnknownNamesAndBadValues) {
    seeded();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{"show", "No Such Net/Subsystem 1/WSHP-1"}, "Unknown network \"No Such Net\""},
             {{"show", "WSHP Demo/Subsystem 9/WSHP-1"}, "Unknown subsystem \"WSHP Demo/Subsystem 9\""},
             {{"show", "WSHP Demo/Subsystem 1/WSHP-9"}, "Unknown device"},
             {{"show", "WSHP Demo"}, "NETWORK/SUBSYSTEM/DEVICE"},
             {{"set", kDemoDevice, "nvoNothing", "1"}, "Unknown point \"nvoNothing\""},
             {{"set", kDemoDevice, "nviSetpoint", "warm"}, "Cannot set nviSetpoint to \"warm\""},
         }) {
        SCOPED_TRACE(c.message);
        auto result = director(c.args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    EXPECT_EQ(pointLine("nviSetpoint"), "nviSetpoint\tSNVT_temp_p#US\t73.99");
}

TEST_F(DirectorProgram, UnknownCommandShowsUsage) {
    auto result = director({"fly"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("usage: director"), std::string::npos);
    EXPECT_NE(result.err.find("seed-demo"), std::string::npos);
}

} // namespace
