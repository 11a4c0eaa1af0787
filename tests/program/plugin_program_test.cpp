// The built program and the director together, each run by argument vector
// against the test's own platform folder.

#include "platform/automation/server_registration.h"
#include "shell/c_registry.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_root.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

// After registration, the setting read from this key gives the ProgID, and after deregistration it
// gives an empty string, so the tests read it to see the registry state.
constexpr const char* kKey = "SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Orvane VANTORX_WSHP TQ5M Plug-In";
constexpr const char* kProgId = "VANTORX_WSHP_TQ5M.LNSPlugInAPI";
constexpr const char* kName = "Orvane VANTORX_WSHP TQ5M Plug-In";

// The programs run without a display, so no dialog waits for a person.
class NoDisplay {
  public:
    NoDisplay() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An unset variable is saved as nullopt, so the destructor leaves it unset instead of
            // setting it empty.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        // saved_ was filled in kNames order, so index i restores the variable of the same name.
        for (std::size_t i = 0; i < saved_.size(); ++i)
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
    }

  private:
    static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::optional<std::string>> saved_;
};

class PlugInProgramTest : public ::testing::Test {
  protected:
    test_support::TempRoot root;
    // noDisplay is declared after root, so the variables are cleared after the platform folder
    // exists and restored before the folder goes.
    NoDisplay noDisplay;
    std::string program = test_support::pluginProgram();
    std::string director = test_support::builtProgram("tools/director/director").string();
};

// The steps must run in this order: each one checks the registry state the previous step left.
TEST_F(PlugInProgramTest, RegpluginRegistersDirectorListsDeregpluginRemoves) {
    auto run = test_support::runProgram({program, "/regplugin"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "VANTORX_WSHP_TQ5M: registered the plug-in and its automation server\n");
    EXPECT_EQ(shell::CRegistry().MachineSetting(kKey, ""), kProgId);
    // The server's registration is in place when the program returns: a
    // director may send Register at once.
    EXPECT_EQ(platform::automation::registeredServer(kProgId), program);

    auto list = test_support::runProgram({director, "plugins"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find(std::string(kName) + "\n  ProgID: " + kProgId + "\n"), std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("  Version: 1.1\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("  class: registered, server " + program + "\n"), std::string::npos) << list.out;

    run = test_support::runProgram({program, "/deregplugin"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "VANTORX_WSHP_TQ5M: deregistered the plug-in and its automation server\n");
    EXPECT_EQ(shell::CRegistry().MachineSetting(kKey, ""), "");
    EXPECT_TRUE(platform::automation::registeredServer(kProgId).empty());
    list = test_support::runProgram({director, "plugins"});
    EXPECT_EQ(list.out, "no plug-ins registered\n");

    // Deregistering a plug-in that is not registered, with this mode, still exits 0 and only
    // reports it.
    run = test_support::runProgram({program, "/deregplugin", "/deregmode:-1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("the plug-in was not registered"), std::string::npos) << run.out;
}

TEST_F(PlugInProgramTest, ADamagedHiveMakesRegistrationFailWithOneLine) {
    // Overwriting the hive with 4096 filler bytes damages it. Both switches must then exit 1,
    // print nothing on stdout, and write the server's message followed by a line of the program's
    // own that names the switch.
    std::ofstream(root.path() / "registry.sqlite", std::ios::trunc) << std::string(4096, 'x');
    for (const char* sw : {"/regplugin", "/deregplugin"}) {
        auto run = test_support::runProgram({program, sw});
        EXPECT_EQ(run.exitCode, 1) << sw << run.out << run.err;
        EXPECT_EQ(run.out, "") << sw;
        // The server's copy says what it met; ours says what it means.
        EXPECT_EQ(run.err.rfind("VANTORX_WSHP_TQ5M: ", 0), 0u) << sw << run.err;
        EXPECT_NE(run.err.find(std::string("\nVANTORX_WSHP_TQ5M: ") + sw + ": "), std::string::npos)
            << sw << run.err;
        EXPECT_NE(run.err.find("incomplete"), std::string::npos) << sw << run.err;
    }
}

TEST_F(PlugInProgramTest, HelpUsageErrorsAndUnknownSwitches) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        // Separates help that was asked for, printed on stdout with exit 0, from usage errors,
        // printed on stderr with exit 2 and the program's prefix.
        bool usageOnStdout;
    } cases[] = {
        {{"--help"}, 0, true},
        {{"-h"}, 0, true},
        // No transport serves automation objects from this program: it
        // would wait for ever.
        {{"/automation"}, 2, false},
        {{"-Automation"}, 2, false},
        {{"/nosuchswitch"}, 2, false},
        {{"/regplugin", "/extra"}, 2, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto run = test_support::runProgram(argv);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << what << run.err;
        const std::string& usageStream = c.usageOnStdout ? run.out : run.err;
        EXPECT_NE(usageStream.find("usage: VANTORX_WSHP_TQ5M [/regplugin"), std::string::npos)
            << what << usageStream;
        // Only error runs are held to the prefix, since help output starts with the usage line
        // itself.
        if (!c.usageOnStdout) {
            EXPECT_EQ(run.err.rfind("VANTORX_WSHP_TQ5M: ", 0), 0u) << what << run.err;
        }
    }
    // No case may leave the plug-in registered, not even the one that gives /regplugin an extra
    // argument.
    EXPECT_FALSE(shell::CRegistry().MachineSetting(kKey, "").size());
}

TEST_F(PlugInProgramTest, WithoutADisplayTheDialogCannotOpen) {
    // With no switch the program tries to open its dialog. With the display variables cleared it
    // exits 2 and points to /regplugin.
    auto run = test_support::runProgram({program});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("/regplugin"), std::string::npos);
}

TEST_F(PlugInProgramTest, DirectorSendsCommandsToThePlugIn) {
    // seed-demo creates the "WSHP Demo" network the cases below send to.
    ASSERT_EQ(test_support::runProgram({director, "seed-demo"}).exitCode, 0);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string out; // expected within stdout
        // An empty expected string is found in any output, so a case that expects nothing on a
        // stream leaves that stream unchecked.
        std::string err; // expected within stderr
    } cases[] = {
        {{"WSHP Demo", "13", "7", "Subsystem 1/WSHP-1"}, 0, "command 13 on Subsystem 1/WSHP-1 done", ""},
        {{"WSHP Demo", "13", "7", "Subsystem 1/Nowhere"},
         1,
         "",
         "director: Object not found: \"Subsystem 1/Nowhere\"; `director networks` lists the subsystems and "
         "devices (error 20005, Orvane VANTORX_WSHP TQ5M Plug-In)\n"},
        {{"--batch", "WSHP Demo", "14", "7", "x"}, 1, "", "(error 20003, "},
        {{"WSHP Demo", "13", "28", "x"},
         1,
         "",
         "director: Object type not supported for this command (error "},
        {{"No Such Net", "13", "7", "Subsystem 1/WSHP-1"},
         1,
         "",
         "director: Cannot open the network No Such Net; `director networks` lists the networks, `director "
         "seed-demo` creates \"WSHP Demo\" (error 20006, Orvane VANTORX_WSHP TQ5M Plug-In)\n"},
        // Register asks its question on the terminal and takes the scripted answer.
        {{"--batch", "--answer", "no", "WSHP Demo", "50", "0", ""},
         0,
         "Do you wish to make Configure the default action for KorrinVTU_WSHP devices?\nbuttons: Yes, No "
         "(default "
         "Yes)\nanswer: No\ncommand 50 on  done\n",
         ""},
        {{"WSHP Demo", "51", "0", ""}, 0, "command 51 on  done", ""},
        {{"WSHP Demo", "thirteen", "7", "x"}, 2, "", "director: COMMAND takes a whole number from"},
    };
    for (const auto& c : cases) {
        // Each case's arguments follow "send" as the network, the command, a number and the object
        // path.
        std::vector<std::string> argv{director, "send"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto run = test_support::runProgram(argv);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << what << run.err;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << what << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << what << run.err;
    }
}

} // namespace
