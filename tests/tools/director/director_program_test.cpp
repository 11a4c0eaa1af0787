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

// Each test gets its own fresh platform folder from the fixture, so a test that needs the demo
// network must call seeded() before using it.
class DirectorProgram : public DirectorTest {
  protected:
    // The check is EXPECT rather than ASSERT because a gtest ASSERT cannot be used in a function
    // that returns a value. A failed seed is reported, but the test goes on.
    ProgramOutput seeded() {
        auto seed = director({"seed-demo"});
        EXPECT_EQ(seed.exitCode, 0) << seed.err;
        return seed;
    }

    // The show line of a point: label TAB format TAB value.
    std::string pointLine(const std::string& label) {
        // Runs show again on each call, so the line reflects what is stored at that moment, for
        // example after a set. If no line matches, an empty string comes back.
        auto show = director({"show", kDemoDevice});
        std::istringstream lines(show.out);
        std::string line;
        // The match is on label plus TAB at the start of the line, so "nviSetpoint" cannot match a
        // longer label that begins the same way. getline drops the newline, so the returned line
        // has none.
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
    // Every output line ends in a newline, and one of them is not a point, so 78 newlines mean 77
    // points.
    auto points = std::count_if(show.out.begin(), show.out.end(), [](char c) { return c == '\n'; }) - 1;
    EXPECT_EQ(points, 77) << show.out;
    EXPECT_EQ(pointLine("nvoSpaceTemp"), "nvoSpaceTemp\tSNVT_temp_p#US\t72.00");
    EXPECT_NE(pointLine("nviOccManCmd/SCPTbypassTime"), "");

    // A second seed-demo leaves the existing network as it is. It still exits 0 and says the
    // network exists already.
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

// Each refusal is one line on stderr that starts with the program's name,
// names what it refused once and says where to look.
TEST_F(DirectorProgram, RefusesUnknownNamesAndBadValuesSayingWhatToDo) {
    seeded();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is checked only as a prefix, so these cases give just the start of the line,
    // ending at the shared hint.
    const std::string networksHint = "`director networks` lists the networks, `director seed-demo` creates";
    for (const Case& c : std::initializer_list<Case>{
             {{"show", "No Such Net/Subsystem 1/WSHP-1"}, "Unknown network \"No Such Net\"; " + networksHint},
             {{"templates", "Nowhere"}, "Unknown network \"Nowhere\"; " + networksHint},
             {{"show", "WSHP Demo/Subsystem 9/WSHP-1"},
              "Unknown subsystem \"WSHP Demo/Subsystem 9\"; `director networks` lists"},
             {{"show", "WSHP Demo/Subsystem 1/WSHP-9"},
              "Unknown device \"WSHP Demo/Subsystem 1/WSHP-9\"; `director networks` lists"},
             {{"set", kDemoDevice, "nvoNothing", "1"},
              "Unknown point \"nvoNothing\"; `director show DEVICE-PATH`"},
             {{"set", kDemoDevice, "nviSetpoint", "warm"},
              "nviSetpoint: cannot write in format \"SNVT_temp_p#US\": Value text \"warm\" refused: not a "
              "number"},
             {{"set", kDemoDevice, "nviSetpoint", "900"},
              "nviSetpoint: cannot write in format \"SNVT_temp_p#US\": Value text \"900\" refused: out of "
              "range; "
              "it takes -459.71 to 621.81"},
             {{"set", kDemoDevice, "nciHVACType", "Warm"},
              "WSHP/SCPThvacType: cannot write in format \"SCPThvacType\": Value text \"Warm\" refused: no "
              "member "
              "of the enumeration is named so; it takes HVT_GENERIC, HVT_FAN_COIL,"},
         }) {
        SCOPED_TRACE(c.message);
        auto result = director(c.args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.rfind("director: " + c.message, 0), 0u) << result.err;
        // Exactly one newline means the refusal is a single line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // Only the set cases have four arguments, and the fourth is the value text. Equal first
        // and last positions show that value is named once.
        if (c.args.size() == 4) {
            EXPECT_EQ(result.err.find(c.args[3]), result.err.rfind(c.args[3]))
                << "said twice: " << result.err;
        }
    }
    // Every set above was refused, so the setpoint still holds the seeded 73.99. A refusal writes
    // nothing.
    EXPECT_EQ(pointLine("nviSetpoint"), "nviSetpoint\tSNVT_temp_p#US\t73.99");
}

// read prints the names show prints; set and show take those and the device
// model's names alike.
TEST_F(DirectorProgram, OneNamePerPointInReadShowAndSet) {
    seeded();
    auto read = director({"read", kDemoDevice});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    auto show = director({"show", kDemoDevice});
    std::istringstream readLines(read.out);
    std::string line;
    // The heading is read and dropped so that it is not counted as a point.
    std::getline(readLines, line); // the heading
    int points = 0;
    while (std::getline(readLines, line)) {
        // The label is the text before the first TAB. It is looked for after a newline, at the
        // start of one of show's point lines.
        const std::string label = line.substr(0, line.find('\t'));
        SCOPED_TRACE(label);
        EXPECT_NE(show.out.find("\n" + label + "\t"), std::string::npos);
        ++points;
    }
    // read lists as many points as show, 77.
    EXPECT_EQ(points, 77);

    struct Case {
        const char* given;
        const char* label;
    };
    // Each given name must come back under show's label. The first pair differs only in case, the
    // third gives the device model's name, and the other two give show's own label.
    for (const Case& c : std::initializer_list<Case>{{"nviSetPoint", "nviSetpoint"},
                                                     {"nviSetpoint", "nviSetpoint"},
                                                     {"nciSetpoints", "WSHP/SCPTsetPnts"},
                                                     {"WSHP/SCPTsetPnts", "WSHP/SCPTsetPnts"}}) {
        SCOPED_TRACE(c.given);
        auto one = director({"show", kDemoDevice, c.given});
        EXPECT_EQ(one.exitCode, 0) << one.err;
        EXPECT_EQ(one.out.rfind(std::string(c.label) + "\t", 0), 0u) << one.out;
    }
    // A set echoes the point's line under show's label, even when given another spelling, with the
    // new value formatted as 70.00.
    auto set = director({"set", kDemoDevice, "nviSetPoint", "70"});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.out, "nviSetpoint\tSNVT_temp_p#US\t70.00\n");
}

} // namespace
