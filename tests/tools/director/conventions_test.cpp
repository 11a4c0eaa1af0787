// The director's conventions: help on stdout with status 0, every usage error
// status 2 with one "director: " line and the usage, and refused answers to
// message boxes.

#include "tests/tools/director/director_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using DirectorConventions = DirectorTest;

TEST_F(DirectorConventions, HelpGoesToStdoutWithStatusZero) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        auto all = director({option});
        EXPECT_EQ(all.exitCode, 0);
        EXPECT_EQ(all.err, "");
        EXPECT_EQ(all.out.rfind("usage: director [--root DIR] COMMAND [ARGS...]\n", 0), 0u) << all.out;
        for (const char* command :
             {"networks", "plugins", "read", "seed-demo", "send", "set", "show", "templates"})
            EXPECT_NE(all.out.find("\n  " + std::string(command)), std::string::npos) << command;

        auto one = director({"set", option});
        EXPECT_EQ(one.exitCode, 0);
        EXPECT_EQ(one.out.rfind("usage: director [--root DIR] set DEVICE-PATH POINT TEXT\n", 0), 0u)
            << one.out;
    }
}

TEST_F(DirectorConventions, EveryUsageErrorExitsTwoWithOneLineAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{}, "usage: director"},
             {{"fly"}, "director: unknown command \"fly\"."},
             {{"--root"}, "director: --root needs a folder."},
             {{"networks", "extra"}, "director: networks takes no arguments."},
             {{"plugins", "extra"}, "director: plugins takes no arguments."},
             {{"seed-demo", "extra"}, "director: seed-demo takes no arguments."},
             {{"templates"}, "director: templates takes one network name."},
             {{"show"}, "director: show takes a device path"},
             {{"show", "WSHP Demo"},
              "director: A device path reads NETWORK/SUBSYSTEM/DEVICE, not \"WSHP Demo\"."},
             {{"set", kDemoDevice, "nviSetpoint"},
              "director: set takes a device path, a point and a value text."},
             {{"read", kDemoDevice, "--mode"}, "director: --mode needs a read mode."},
             {{"read", kDemoDevice, "--mode", "tab"},
              "director: --mode takes a whole number from -32768 to 32767 (0 to 4 for one tab, 99 for every "
              "point), not \"tab\"."},
             {{"send", "WSHP Demo", "50", "7"}, "director: send takes a network, a command, an object type"},
             {{"send", "WSHP Demo", "fifty", "7", kDemoDevice},
              "director: COMMAND takes a whole number from -2147483648 to 2147483647, not \"fifty\"."},
             {{"send", "WSHP Demo", "50", "70000", kDemoDevice},
              "director: OBJECT-TYPE takes a whole number from -32768 to 32767, not \"70000\"."},
             {{"send", "--answer", "Maybe", "WSHP Demo", "50", "7", kDemoDevice},
              "director: --answer takes a button name (OK, Cancel, Abort, Retry, Ignore, Yes or No), not "
              "\"Maybe\"."},
         }) {
        SCOPED_TRACE(c.message);
        auto result = director(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

// An answer must name a button of the box it answers; the box's default is
// never taken in its place.
TEST_F(DirectorConventions, AnAnswerNamingNoButtonOfTheBoxIsRefused) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    auto result = director({"send", "--batch", "--answer", "Retry", "WSHP Demo", "50", "7", kDemoDevice});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "director: --answer \"Retry\" names no button of the box \"Orvane VANTORX_WSHP TQ5M "
              "Plug-In\"; its buttons are Yes, No.\n");
    EXPECT_EQ(result.out.find("answer:"), std::string::npos) << result.out;
    // The default (Yes) was not taken: Configure is not the default action.
    EXPECT_EQ(director({"templates", "WSHP Demo"}).out.find(", default action"), std::string::npos);
}

// An empty --root (a script's unset folder variable) names no folder: it is
// refused like a missing one, and the user's own platform folder, where the
// programs go without one, is never touched.
TEST_F(DirectorConventions, AnEmptyRootIsRefusedLikeAMissingOne) {
    // Where the default folder would be, inside this test's own folder.
    const std::filesystem::path home = root_.path() / "home";
    const std::string previousHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* previousData = std::getenv("XDG_DATA_HOME");
    const std::string data = previousData ? previousData : "";
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    for (const char* command : {"networks", "seed-demo", "plugins"}) {
        SCOPED_TRACE(command);
        auto result = director({"--root", "", command});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, "director: --root needs a folder.\nTry `director --help`.\n");
        EXPECT_EQ(result.out, "");
    }
    ::setenv("HOME", previousHome.c_str(), 1);
    if (previousData)
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    EXPECT_FALSE(std::filesystem::exists(home));
}

TEST_F(DirectorConventions, ObjectNotFoundNamesTheObject) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    auto result = director({"send", "--batch", "WSHP Demo", "13", "7", "WSHP Demo/Subsystem 1/WSHP-9"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        result.err.rfind("director: Object not found: \"WSHP Demo/Subsystem 1/WSHP-9\"; `director networks` "
                         "lists the subsystems and devices (error 20005, ",
                         0),
        0u)
        << result.err;
}

// Once a command's values begin, every word is a value, however it looks:
// "-h" is written, not taken as a call for help. "--" ends the switches
// before that, for the director and for a command's own switches.
TEST_F(DirectorConventions, AfterTheValuesBeginEveryWordIsAValue) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out; // its start
        std::string err; // its start
    };
    for (const Case& c : std::initializer_list<Case>{
             {{"set", kDemoDevice, "WSHP/SCPTlocation", "-h"},
              0,
              "WSHP/SCPTlocation\tSCPTlocation\t-h\n",
              ""},
             {{"show", kDemoDevice, "WSHP/SCPTlocation"}, 0, "WSHP/SCPTlocation\tSCPTlocation\t-h\n", ""},
             {{"set", kDemoDevice, "WSHP/SCPTlocation", "--help"},
              0,
              "WSHP/SCPTlocation\tSCPTlocation\t--help\n",
              ""},
             {{"set", kDemoDevice, "--help", "x"}, 1, "", "director: "},
             {{"--", "set", "--help"}, 2, "", "director: set takes a device path, a point and a value text."},
             {{"set", "--", "--help"}, 2, "", "director: set takes a device path, a point and a value text."},
             {{"read", "--", kDemoDevice, "--mode", "0"}, 2, "", "director: read takes one device path"},
             {{"read", kDemoDevice, "--mode", "0"}, 0, "", ""},
         }) {
        std::string line;
        for (const auto& word : c.args)
            line += " " + word;
        SCOPED_TRACE(line);
        auto result = director(c.args);
        EXPECT_EQ(result.exitCode, c.status) << result.out << result.err;
        EXPECT_EQ(result.out.rfind(c.out, 0), 0u) << result.out;
        EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
        EXPECT_EQ(result.out.find("usage: director"), std::string::npos) << result.out;
    }
    auto shown = director({"show", kDemoDevice, "WSHP/SCPTlocation"});
    EXPECT_NE(shown.out.find("\t--help\n"), std::string::npos) << shown.out;
}

} // namespace
