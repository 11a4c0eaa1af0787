/*
 * Tests the automation object registered under shell::kProgId. Each test creates directors through
 * the class factory and checks the shared module state they drive: the instance count, the open
 * flags, the command and resource tables, the main window and the progress window. record()
 * exposes the EndPlugIn runs and exit codes seen so far, so release order and visibility can be
 * checked without the process ending. Errors surface as PlatformError, and errorOf turns them into
 * values so one test can walk many cases. Window properties are read and written in pixels and
 * compared against the window's twips.
 */
#include "platform/automation/class_factory.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/platform_root.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/ui/screen.h"
#include "shell/command_table.h"
#include "shell/end_plug_in.h"
#include "shell/f_main_access.h"
#include "shell/f_progress.h"
#include "shell/lns_plugin_api.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/temp_root.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::automation::ObjectRef;
using shell::LNSPlugInAPI;
using shell_test::record;

class PlugInApiTest : public ::testing::Test {
  protected:
    // Registration runs before every test so that CreateObject can resolve kProgId.
    PlugInApiTest() { shell::RegisterAutomationClasses(); }

    ObjectRef create() { return platform::automation::CreateObject(shell::kProgId); }

    test_support::TempRoot root;
    // Declared after root, so it is built after the temporary root and torn down before it.
    shell_test::PlugInProcess process;
};

// Runs the call and gives the error it raised (number 0 when none).
platform::runtime::PlatformError errorOf(const std::function<void()>& call) {
    // Only PlatformError is caught; any other exception leaves errorOf and fails the test.
    try {
        call();
    } catch (const platform::runtime::PlatformError& e) {
        return e;
    }
    return {0, "", ""};
}

// The first create loads fMain but keeps it hidden, and it points g_ObjectServer at the window's
// object server.
TEST_F(PlugInApiTest, FirstInstanceFillsTheTablesAndLoadsTheWindowHidden) {
    ObjectRef first = create();
    EXPECT_EQ(shell::g_PlugInInstances, 1);
    EXPECT_TRUE(shell::fMainLoaded());
    EXPECT_FALSE(shell::fMain().Visible());
    EXPECT_EQ(shell::g_ObjectServer, shell::fMain().LcaOS());

    // Only entry 0 of the command table and of the resource table is checked.
    const auto& command = shell::SupportedCommands[0];
    EXPECT_EQ(command.CommandId, 13);
    EXPECT_EQ(command.ObjectType, 7);
    EXPECT_EQ(command.Name, "Orvane VANTORX_WSHP TQ5M Configure");
    EXPECT_EQ(command.Description, "Configure selected VANTORX WSHP-TQ5M");
    EXPECT_TRUE(command.AskDefault);
    EXPECT_EQ(command.RegisterLevel, 3);
    EXPECT_EQ(command.ProgramId, "80C4E15503040430");
    EXPECT_EQ(command.TemplateName, "VANTORX_WSHP_TQ5M");
    EXPECT_EQ(command.LonMarkObject, "");
    const auto& resource = shell::ResourceTable[0];
    EXPECT_EQ(resource.Path,
              platform::runtime::lonWorksFolder().string() + "\\types\\User\\Korrin\\KorrinVTU_WSHP");
    EXPECT_EQ(resource.ScopeProgramId, "80C4E15503000000");
    EXPECT_EQ(resource.Scope, 4);

    // A second director only counts itself.
    shell::g_NetworkOpen = true;
    // The open flag was set before this second create and survives it, because only a first
    // instance starts from closed flags.
    ObjectRef second = create();
    EXPECT_EQ(shell::g_PlugInInstances, 2);
    EXPECT_TRUE(shell::g_NetworkOpen);

    first.Release();
    EXPECT_EQ(shell::g_PlugInInstances, 1);
    // Releasing one of two directors does not end the plug-in. The last release, with the window
    // hidden, runs EndPlugIn exactly once with exit code 0.
    EXPECT_EQ(record().endPlugInRuns, 0);
    second.Release();
    EXPECT_EQ(shell::g_PlugInInstances, 0);
    EXPECT_EQ(record().endPlugInRuns, 1);
    EXPECT_EQ(record().exitCodes, std::vector<int>{0});
}

// A visible window keeps the plug-in alive after the count reaches 0, so no EndPlugIn runs and no
// exit code is recorded.
TEST_F(PlugInApiTest, LastReleaseWithTheWindowShownLeavesThePlugInRunning) {
    ObjectRef api = create();
    api.as<LNSPlugInAPI>()->setVisible(true);
    api.Release();
    EXPECT_EQ(shell::g_PlugInInstances, 0);
    EXPECT_EQ(record().endPlugInRuns, 0);
    EXPECT_TRUE(record().exitCodes.empty());

    // The next director starts afresh: both open flags False again.
    shell::g_NetworkOpen = shell::g_ObjectServerOpen = true;
    // The count is 0 here, so this create counts as a first instance and clears both flags that
    // were set just before.
    ObjectRef next = create();
    EXPECT_FALSE(shell::g_NetworkOpen);
    EXPECT_FALSE(shell::g_ObjectServerOpen);
}

// The release inside EndPlugIn drops the count to 0 but does not start a nested EndPlugIn.
// EndingPlugIn is false again once the outer run returns.
TEST_F(PlugInApiTest, AReleaseInsideEndPlugInDoesNotEndThePlugInTwice) {
    ObjectRef api = create();
    record().duringEndPlugIn = [&] { api.Release(); };
    shell::EndPlugIn();
    EXPECT_EQ(shell::g_PlugInInstances, 0);
    EXPECT_EQ(record().endPlugInRuns, 1);
    EXPECT_EQ(record().exitCodes.size(), 1u);
    EXPECT_FALSE(shell::EndingPlugIn());
}

// Every case expects the plug-in's name as the error source.
TEST_F(PlugInApiTest, EveryErrorCarriesItsNumberTextAndSource) {
    ObjectRef ref = create();
    auto& api = *ref.as<LNSPlugInAPI>();
    struct Case {
        const char* what;
        std::function<void()> call;
        std::int32_t number;
        std::string description;
    } cases[] = {
        {"ManufacturerID let", [&] { api.setManufacturerID("x"); }, 20002,
         "Attempt to write to read-only property"},
        {"ManufacturerName let", [&] { api.setManufacturerName("x"); }, 20002,
         "Attempt to write to read-only property"},
        {"LcaVersion let", [&] { api.setLcaVersion("x"); }, 20002, "Attempt to write to read-only property"},
        {"Version let", [&] { api.setVersion("x"); }, 20002, "Attempt to write to read-only property"},
        {"Name let", [&] { api.setName("x"); }, 20002, "Attempt to write to read-only property"},
        {"Height on a fixed border", [&] { api.setHeight(100); }, 20002,
         "Attempt to write to read-only property"},
        {"Width on a fixed border", [&] { api.setWidth(100); }, 20002,
         "Attempt to write to read-only property"},
        {"unknown command", [&] { api.SendCommand(14, 7, "Subsystem 1/WSHP-1"); }, 20003,
         "Command not supported"},
        {"LonMark object with Configure", [&] { api.SendCommand(13, 28, "a/b/c"); }, 20004,
         "Object type not supported for this command"},
        {"device before any network", [&] { api.SendCommand(13, 7, "Subsystem 1/WSHP-1"); }, 20005,
         "Object not found"},
        {"network that does not exist", [&] { api.setNetworkName("No Such Net"); }, 20006,
         "Cannot open the network No Such Net"},
        {"Minimized on a hidden window", [&] { api.setMinimized(true); }, 20006,
         "Can not modify the minimzed property when invisble. The property will be applied the next time the "
         "plug-in is made visible"},
        {"Left while minimized", [&] { api.setLeft(10); }, 20006,
         "Plug-in can't be moved or sized while minimized or maximized"},
        {"Top while minimized", [&] { api.setTop(10); }, 20006,
         "Plug-in can't be moved or sized while minimized or maximized"},
    };
    // All cases run in order on the same object, and the order matters. The Configure case gets
    // 20005 because no network has been opened yet. Left and Top fail as minimized because the
    // earlier Minimized let on the hidden window still stored the state before it raised.
    for (const auto& c : cases) {
        const auto error = errorOf(c.call);
        EXPECT_EQ(error.number, c.number) << c.what;
        EXPECT_EQ(error.description, c.description) << c.what;
        EXPECT_EQ(error.source, "Orvane VANTORX_WSHP TQ5M Plug-In") << c.what;
    }
    // The plug-in is still usable.
    EXPECT_EQ(api.networkName(), "");
    // Name still reads correctly after its let was refused.
    EXPECT_EQ(api.Name(), "Orvane VANTORX_WSHP TQ5M Plug-In");
}

TEST_F(PlugInApiTest, AFailedCommandStepTakesTheProgressWindowAndHourglassAway) {
    ObjectRef ref = create();
    auto& api = *ref.as<LNSPlugInAPI>();
    // Without a network Register fails before its template search; Deregister
    // has nothing to remove and ignores that.
    for (std::int32_t command : {50, 51}) {
        // Command 50 raises 91 and command 51 raises nothing. Either way, neither leaves the
        // progress window loaded or the pointer changed.
        EXPECT_EQ(errorOf([&] { api.SendCommand(command, 7, "x"); }).number, command == 50 ? 91 : 0)
            << command;
        EXPECT_FALSE(shell::fProgress().loaded()) << command;
        EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::MousePointer::Default) << command;
    }
    // A failed Configure also leaves no progress window behind.
    EXPECT_EQ(errorOf([&] { api.SendCommand(13, 7, "x"); }).number, 20005);
    EXPECT_FALSE(shell::fProgress().loaded());
}

TEST_F(PlugInApiTest, WindowPropertiesArePixelsOnTheTwipsOfTheWindow) {
    ObjectRef ref = create();
    auto& api = *ref.as<LNSPlugInAPI>();
    auto& window = shell::fMain();
    api.setVisible(true);
    EXPECT_TRUE(window.Visible());

    // In this setup one pixel is 15 twips: 10 becomes 150 and 20 becomes 300.
    api.setLeft(10);
    api.setTop(20);
    EXPECT_FLOAT_EQ(window.Left(), 150);
    EXPECT_FLOAT_EQ(window.Top(), 300);
    EXPECT_EQ(api.Left(), 10);
    // 22.5 and 23.5 pixels round to the even neighbour.
    window.setTop(337.5f);
    EXPECT_EQ(api.Top(), 22);
    window.setTop(352.5f);
    EXPECT_EQ(api.Top(), 24);

    api.setMinimized(true);
    EXPECT_TRUE(api.Minimized());
    api.setMinimized(false);
    EXPECT_FALSE(api.Minimized());

    // A hidden window still takes the state, then the let fails.
    api.setVisible(false);
    // The let raises 20006 yet Minimized reads true afterwards, which is the state the earlier
    // error table relies on.
    EXPECT_EQ(errorOf([&] { api.setMinimized(true); }).number, 20006);
    EXPECT_TRUE(api.Minimized());
}

TEST_F(PlugInApiTest, SizesOnASizableWindow) {
    ObjectRef ref = create();
    auto& api = *ref.as<LNSPlugInAPI>();
    auto& window = shell::fMain();
    window.form().setBorderStyle(platform::ui::kBorderSizable);
    // On a sizable border, 400 pixels becomes 6000 twips and 600 becomes 9000.
    api.setHeight(400);
    api.setWidth(600);
    EXPECT_FLOAT_EQ(window.Height(), 6000);
    EXPECT_FLOAT_EQ(window.Width(), 9000);
    EXPECT_EQ(api.Height(), 400);
    EXPECT_EQ(api.Width(), 600);

    // With window state 2, both size lets raise 20006 and the height stays at 6000.
    window.setWindowState(2);
    EXPECT_EQ(errorOf([&] { api.setHeight(10); }).number, 20006);
    EXPECT_EQ(errorOf([&] { api.setWidth(10); }).number, 20006);
    EXPECT_FLOAT_EQ(window.Height(), 6000);

    // A fixed dialog or tool window border refuses sizes before the state is looked at.
    for (int border : {platform::ui::kBorderFixedDialog, 4}) {
        window.form().setBorderStyle(border);
        EXPECT_EQ(errorOf([&] { api.setHeight(10); }).number, 20002) << border;
    }
}

// 32767 is the largest signed 16-bit value. The create that would pass it raises error 6 and
// leaves the count unchanged.
TEST_F(PlugInApiTest, TheInstanceCountIsSixteenBits) {
    ObjectRef first = create();
    shell::g_PlugInInstances = 32767;
    EXPECT_EQ(errorOf([&] { create(); }).number, 6);
    EXPECT_EQ(shell::g_PlugInInstances, 32767);
    // This puts the count back to the single live director held in first.
    shell::g_PlugInInstances = 1;
}

TEST_F(PlugInApiTest, IdentityAndDevelopmentProgramId) {
    ObjectRef ref = create();
    auto& api = *ref.as<LNSPlugInAPI>();
    EXPECT_EQ(api.ManufacturerID(), "50401");
    EXPECT_EQ(api.ManufacturerName(), "Orvane Applied");
    EXPECT_EQ(api.LcaVersion(), "3.0");
    EXPECT_EQ(api.Version(), "1.1");

    // A 16-character value is kept as given, even when it is not hex. Values of 15 or 17
    // characters, and the empty string, read back as empty.
    struct Case {
        std::string value;
        std::string readBack;
    } cases[] = {{"80C4E15503040431", "80C4E15503040431"},
                 {"not hex at all!!", "not hex at all!!"},
                 {"80C4E1550304043", ""},
                 {"80C4E155030404311", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        api.setDevelopmentProgramId(c.value);
        EXPECT_EQ(api.DevelopmentProgramId(), c.readBack) << c.value;
    }
    // Shared by every director.
    api.setDevelopmentProgramId("80C4E15503040431");
    ObjectRef other = create();
    EXPECT_EQ(other.as<LNSPlugInAPI>()->DevelopmentProgramId(), "80C4E15503040431");
}

} // namespace
