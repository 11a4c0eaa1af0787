/*
 * Tests shell::Main, which reads the arguments joined with blanks as one command line. When it
 * finds a register or deregister switch, it does that work and records exit code 0. Otherwise it
 * opens the fRegisterPlugIn dialog, and closing that dialog ends the plug-in. The fixture points
 * the program folder into a temporary root, so the settings file lives there, and records server
 * switches instead of starting them.
 */
#include "platform/process/program_path.h"
#include "platform/registry/registry.h"
#include "platform/ui/form.h"
#include "shell/c_registry.h"
#include "shell/f_register_plugin.h"
#include "shell/plugin_registration.h"
#include "shell/process_entry.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/temp_root.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using shell_test::record;

constexpr const char* kKey = "SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Orvane VANTORX_WSHP TQ5M Plug-In";

class ProcessEntryTest : public ::testing::Test {
  protected:
    // The previous program folder is kept so the destructor can put it back for later tests.
    ProcessEntryTest() {
        shell::setServerSwitchStarter([this](const std::string& s) { started.push_back(s); });
        folder = root.path() / "program";
        std::filesystem::create_directories(folder);
        previousFolder = platform::process::setProgramFolder(folder);
    }
    ~ProcessEntryTest() override { platform::process::setProgramFolder(previousFolder); }

    // Writes the settings file so each case can show whether deregistration deleted it.
    void writeSettings() { std::ofstream(folder / "VANTORX_WSHP_TQ5M.ini") << "FALSE\nFALSE\n2000\n4000\n"; }
    bool settingsExist() const { return std::filesystem::exists(folder / "VANTORX_WSHP_TQ5M.ini"); }
    // Registered means the key's default value is non-empty.
    bool registered() { return !shell::CRegistry().MachineSetting(kKey, "").empty(); }

    test_support::TempRoot root;
    shell_test::PlugInProcess process;
    std::filesystem::path folder;
    std::optional<std::filesystem::path> previousFolder;
    std::vector<std::string> started;
};

// Empty arguments are still joined, so blanks at either end remain.
TEST_F(ProcessEntryTest, TheCommandLineIsTheArgumentsJoinedWithBlanks) {
    shell::setCommandArguments({"/deregplugin", "/deregmode:1"});
    EXPECT_EQ(shell::Command(), "/deregplugin /deregmode:1");
    shell::setCommandArguments({"", "/regplugin", ""});
    EXPECT_EQ(shell::Command(), " /regplugin ");
    shell::setCommandArguments({});
    EXPECT_EQ(shell::Command(), "");
}

// Switches match ignoring case and surrounding blanks, and two switches may share one argument.
// "/deregplugin" alone also deletes the settings file, while an explicit mode -1, 0 or 1 keeps it.
// Mode 2, a lone mode switch, an empty argument between the switches, an unknown switch or no
// switch all open the dialog instead.
TEST_F(ProcessEntryTest, SwitchesRegisterOrDeregisterAndEndTheProcess) {
    struct Case {
        std::vector<std::string> args;
        bool registeredBefore;
        std::vector<std::string> started; // server switches
        bool registeredAfter;
        bool settingsKept;
        bool dialog;
    } cases[] = {
        {{"/regplugin"}, false, {"/regserver"}, true, true, false},
        {{"/REGPLUGIN"}, false, {"/regserver"}, true, true, false},
        {{"  /RegPlugIn  "}, false, {"/regserver"}, true, true, false},
        {{"/deregplugin"}, true, {"/unregserver"}, false, false, false},
        {{"/deregplugin", "/deregmode:-1"}, true, {"/unregserver"}, false, true, false},
        {{"/deregplugin", "/deregmode:0"}, true, {"/unregserver"}, false, true, false},
        {{"/DeregPlugin /DeregMode:1"}, true, {"/unregserver"}, false, true, false},
        {{"/deregplugin", "", "/deregmode:1"}, true, {}, true, true, true},
        {{"/deregmode:1"}, true, {}, true, true, true},
        {{"/deregplugin", "/deregmode:2"}, true, {}, true, true, true},
        {{"/regserverx"}, false, {}, false, true, true},
        {{}, false, {}, false, true, true},
    };
    for (const auto& c : cases) {
        const std::string what = ::testing::PrintToString(c.args);
        // Each case starts unregistered. Registration uses an empty command line so it records no
        // server switch.
        shell::CRegistry().DeleteMachineKey(kKey);
        if (c.registeredBefore) {
            shell::setCommandArguments({});
            shell::RegisterPlugIn(false);
        }
        writeSettings();
        started.clear();
        record().exitCodes.clear();
        record().endPlugInRuns = 0;

        shell::setCommandArguments(c.args);
        shell::Main();

        EXPECT_EQ(started, c.started) << what;
        EXPECT_EQ(registered(), c.registeredAfter) << what;
        EXPECT_EQ(settingsExist(), c.settingsKept) << what;
        EXPECT_EQ(shell::fRegisterPlugIn().loaded(), c.dialog) << what;
        // While the dialog is open nothing has exited. Unloading it ends the plug-in once and then
        // exits with 0.
        if (c.dialog) {
            EXPECT_TRUE(record().exitCodes.empty()) << what;
            EXPECT_TRUE(shell::fRegisterPlugIn()->Visible()) << what;
            // Closing the dialog ends the plug-in.
            shell::fRegisterPlugIn()->Unload();
            EXPECT_EQ(record().endPlugInRuns, 1) << what;
        }
        EXPECT_EQ(record().exitCodes, std::vector<int>{0}) << what;
    }
}

// "/automation" makes Main return without a dialog, an exit or any switch.
TEST_F(ProcessEntryTest, StartedToServeObjectsMainDoesNothing) {
    shell::setCommandArguments({"/automation"});
    shell::Main();
    EXPECT_FALSE(shell::fRegisterPlugIn().loaded());
    EXPECT_TRUE(record().exitCodes.empty());
    EXPECT_TRUE(started.empty());
}

// A Version of 99999 overflows during registration. Main then opens the dialog instead of exiting.
TEST_F(ProcessEntryTest, AFailingRegistrationOpensTheDialog) {
    shell::CRegistry registry;
    registry.MachineSetting(kKey, "", "x");
    registry.MachineSetting(kKey, "Version", "99999.0");
    shell::setCommandArguments({"/regplugin"});
    shell::Main();
    EXPECT_TRUE(shell::fRegisterPlugIn().loaded());
    EXPECT_TRUE(record().exitCodes.empty());
}

// The dialog offers three modes with "Complete Mode" preselected. Each way of leaving it ends the
// plug-in once.
TEST_F(ProcessEntryTest, TheRegisterDialog) {
    shell::setCommandArguments({});
    shell::Main();
    auto& dialog = *shell::fRegisterPlugIn();
    EXPECT_EQ(dialog.Caption(), "Orvane VANTORX_WSHP TQ5M Plug-In");
    ASSERT_EQ(dialog.cmbDeregMode.ListCount(), 3);
    EXPECT_EQ(dialog.cmbDeregMode.List(0), "Minimal Mode");
    EXPECT_EQ(dialog.cmbDeregMode.List(1), "Complete Mode");
    EXPECT_EQ(dialog.cmbDeregMode.List(2), "Exhaustive Mode");
    EXPECT_EQ(dialog.cmbDeregMode.Text(), "Complete Mode");

    // Escape presses Exit, which ends the plug-in.
    dialog.keyDown(platform::ui::kKeyEscape);
    EXPECT_FALSE(shell::fRegisterPlugIn().loaded());
    EXPECT_EQ(record().endPlugInRuns, 1);

    // Register: verbose, then the plug-in ends; without a command line no
    // server registration is started.
    record() = {};
    shell::fRegisterPlugIn()->Show();
    shell::fRegisterPlugIn()->bRegister.press();
    EXPECT_TRUE(registered());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(process.boxes().shown().back().text, "Plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI");
    EXPECT_EQ(record().endPlugInRuns, 1);

    // Deregister in the selected mode, with progress.
    record() = {};
    auto& again = *shell::fRegisterPlugIn();
    again.Show();
    // Index 0 selects "Minimal Mode". The starter is replaced so it can check that the controls
    // are locked while deregistration is running.
    again.cmbDeregMode.setListIndex(0);
    // While the deregistration runs the dialog takes no second click.
    bool lockedDuringRun = false;
    shell::setServerSwitchStarter([&](const std::string& s) {
        started.push_back(s);
        lockedDuringRun = again.cmbDeregMode.Locked() && !again.bRegister.Enabled() &&
                          !again.bDeregister.Enabled() && !again.bExit.Enabled();
    });
    again.bDeregister.press();
    EXPECT_TRUE(lockedDuringRun);
    EXPECT_FALSE(registered());
    EXPECT_EQ(started, std::vector<std::string>{"/unregserver"});
    EXPECT_EQ(record().endPlugInRuns, 1);
}

} // namespace
