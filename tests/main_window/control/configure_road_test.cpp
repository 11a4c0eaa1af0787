/*
 * Tests the Configure command's road on the real main window over the seeded demo network, from
 * the management-mode and device checks through the profile look-up to the first refresh. Each
 * test arranges the demo system, device, LNS fault injector or catalog fault injector, queues
 * answers for the message boxes, calls configure() and then inspects the shown boxes, the window's
 * text boxes, the WSHP object's Mode and the recorded value reads. Tests that loop over cases
 * share one fixture, so each case drops the main window and resets the shell flags and device
 * settings it depends on before configuring again.
 */
#include "configured_window_fixture.h"
#include "demo/seed_demo.h"
#include "platform/catalog/catalog_faults.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"
#include "shell/f_progress.h"

#include <gtest/gtest.h>

namespace {

using platform::lns::Times;
using platform::ui::MsgBoxResult;

// Expected text of the information box shown when the system stays OffNet; compared whole in one
// test and by its "ACTION REQUIRED" prefix in another.
constexpr const char* kOffNetText = "ACTION REQUIRED\r\n\r\nLonMaker is in the 'OffNet' management mode.\r\n"
                                    "The network must be 'OnNet'.\r\rSet the network to 'OnNet' from the "
                                    "LonMaker\\Network Properties\\Network Interface menu.";
// Question asked when the catalog lacks the plug-in's resource folder; Yes goes on without setting
// Modes, No ends the road.
constexpr const char* kNoResources =
    "The resource files required for this device are not present on this computer.";
// Question asked after a look-up that ends without setting Modes; the Abort cases answer it No,
// which ends the road.
constexpr const char* kNoModes = "Unable to set the Mode for the LonMark Objects, do you want to proceed?";

using ConfigureRoadTest = ConfiguredWindowTest;

// The look-up writes this object's Mode, so a test presets or records it and compares afterwards:
// 4 after a completed look-up, the earlier value when it is skipped or aborted.
std::int16_t wshpMode(test_support::DemoDevice& demo) {
    return demo.device()->Interface()->LonMarkObjects()->Item(2)->Mode();
}

TEST_F(ConfigureRoadTest, SucceedsUpToTheFirstRefresh) {
    putResourcesInCatalog();
    faults().clearCalls();
    configure();

    // Any box shown here means a check failed; the first title is printed to show which.
    EXPECT_TRUE(boxes->shown().empty()) << boxTitles().front();
    auto& w = window();
    EXPECT_EQ(w.appDevice(), demo.device());
    EXPECT_FALSE(w.m_DeviceModel()->Initializing());
    EXPECT_EQ(w.ctl<platform::ui::TextBox>("txtDeviceTemplate").Text(), demo::kDemoTemplateName);
    EXPECT_EQ(w.ctl<platform::ui::TextBox>("txtSPID").Text(), demo::kDemoProgramId);
    // The WSHP object's profile is in the plug-in's scope-4 file.
    EXPECT_EQ(wshpMode(demo), 4);
    // Every point read, then the Status tab's points again.
    EXPECT_EQ(valueReads(), 2);
    // The progress window must be down once the road ends, not left loaded.
    EXPECT_FALSE(shell::fProgress().loaded());
    EXPECT_FALSE(shell::g_CannotConfigure);
    EXPECT_TRUE(w.cmdWink.Enabled());
}

TEST_F(ConfigureRoadTest, AnOffNetSystemIsSwitchedOnNetAfterOneSecond) {
    putResourcesInCatalog();
    demo.system()->setManagementMode(1);
    // The event loop's clock is read before and after, so the wait inside configure is measured
    // rather than assumed.
    const auto start = platform::ui::EventLoop::instance().nowMs();
    configure();
    // Switching from mode 1 to 0 is expected only after at least 1000 ms have passed on that
    // clock.
    EXPECT_GE(platform::ui::EventLoop::instance().nowMs() - start, 1000);
    EXPECT_EQ(demo.system()->ManagementMode(), 0);
    EXPECT_TRUE(boxes->shown().empty());
    EXPECT_EQ(window().ctl<platform::ui::TextBox>("txtSPID").Text(), demo::kDemoProgramId);
}

// Each check failing in turn ends the road with nothing read.
TEST_F(ConfigureRoadTest, AFailedCheckEndsTheRoadWithNothingRead) {
    // Answers are queued in order and consumed by the boxes as they appear; boxTexts holds one
    // expected prefix per shown box, so an empty list means no box at all.
    struct Case {
        const char* name;
        std::function<void(ConfigureRoadTest&)> arrange;
        std::vector<MsgBoxResult> answers;
        std::vector<std::string> boxTexts; // the start of each box's text
        // Defaults cover most cases: the flag stays false and the resource folder is put in the
        // catalog.
        bool cannotConfigure = false;
        bool resourcesInCatalog = true;
    };
    const Case cases[] = {
        // First: the catalog does not hold the plug-in's folder yet.
        {"resource files missing, No",
         [](ConfigureRoadTest&) {},
         {MsgBoxResult::No},
         {kNoResources},
         false,
         false},
        {"stays OffNet",
         [](ConfigureRoadTest& t) {
             t.demo.system()->setManagementMode(1);
             // Times::Always makes every attempt to set the mode fail, so Retry could never
             // succeed; Ignore leads on to the ACTION REQUIRED box.
             t.faults().raise("System.ManagementMode=", "", 5, "Cannot go OnNet", Times::Always);
         },
         {MsgBoxResult::Ignore},
         {"Cannot go OnNet", "ACTION REQUIRED"},
         true},
        {"not commissioned", [](ConfigureRoadTest& t) { t.demo.device()->setCommissioned(false); }, {}, {}},
        {"in test", [](ConfigureRoadTest& t) { t.demo.device()->setTest(true); }, {}, {}},
        {"offline", [](ConfigureRoadTest& t) { t.demo.device()->setState(6); }, {}, {}},
        {"unconfigured", [](ConfigureRoadTest& t) { t.demo.device()->setState(2); }, {}, {}},
        {"look-up fails, Abort, No",
         [](ConfigureRoadTest& t) { t.faults().raise("LonMarkObject.ProfileKey", "", 5, "No profile key"); },
         {MsgBoxResult::Abort, MsgBoxResult::No},
         {"No profile key", kNoModes}},
        {"template fails, Abort",
         [](ConfigureRoadTest& t) { t.faults().raise("AppDevice.DeviceTemplate", "", 5, "No template"); },
         {MsgBoxResult::Abort},
         {"No template"}},
        {"state read fails, Abort",
         [](ConfigureRoadTest& t) { t.faults().raise("AppDevice.State", "", 5, "No state"); },
         {MsgBoxResult::Abort},
         {"No state"}},
        {"state read fails, Ignore",
         [](ConfigureRoadTest& t) { t.faults().raise("AppDevice.State", "", 5, "No state"); },
         {MsgBoxResult::Ignore},
         {"No state"}},
        {"commission read fails, Ignore",
         [](ConfigureRoadTest& t) { t.faults().raise("AppDevice.Commissioned", "", 5, "No commission"); },
         {MsgBoxResult::Ignore},
         {"No commission"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window and network for each case.
        shell::dropMainWindow();
        shell::g_CannotConfigure = false;
        shell::g_CatalogChecked = false;
        // These four settings undo whatever an earlier case's arrange changed, restoring OnNet,
        // commissioned, not in test and state 4.
        demo.system()->setManagementMode(0);
        demo.device()->setCommissioned(true);
        demo.device()->setTest(false);
        demo.device()->setState(4);
        // Faults are cleared before arrange so only this case's fault is armed.
        faults().clear();
        boxes->clear();
        if (c.resourcesInCatalog)
            putResourcesInCatalog();
        c.arrange(*this);
        for (auto a : c.answers)
            boxes->answer(a);
        // The call record is cleared after the setup calls, so valueReads() counts only reads made
        // by configure.
        faults().clearCalls();
        // The SPID box's text before configuring; a road that ends early must leave it unchanged.
        const std::string designSpid = window().ctl<platform::ui::TextBox>("txtSPID").Text();
        configure();
        // An Always fault would otherwise still fire on the later checks and in the next case.
        faults().clear();

        EXPECT_EQ(valueReads(), 0);
        ASSERT_EQ(boxes->shown().size(), c.boxTexts.size()) << ::testing::PrintToString(boxTitles());
        for (std::size_t i = 0; i < c.boxTexts.size(); ++i)
            EXPECT_EQ(boxes->shown()[i].text.rfind(c.boxTexts[i], 0), 0u) << boxes->shown()[i].text;
        EXPECT_EQ(shell::g_CannotConfigure, c.cannotConfigure);
        EXPECT_EQ(window().ctl<platform::ui::TextBox>("txtSPID").Text(), designSpid);
        EXPECT_FALSE(shell::fProgress().loaded());
    }
}

TEST_F(ConfigureRoadTest, StayingOffNetShowsTheActionRequiredBoxAndDisablesNothingElse) {
    demo.system()->setManagementMode(1);
    faults().raise("System.ManagementMode=", "", 5, "Cannot go OnNet", Times::Always);
    putResourcesInCatalog();
    boxes->answer(MsgBoxResult::Ignore);
    configure();
    ASSERT_EQ(boxes->shown().size(), 2u);
    // The failing mode write shows an Abort/Retry/Ignore box titled after InitDevice; Ignore then
    // brings up the information box.
    EXPECT_EQ(boxes->shown()[0].title, "fMain InitDevice");
    EXPECT_EQ(boxes->shown()[0].buttons, platform::ui::MsgBoxButtons::AbortRetryIgnore);
    EXPECT_EQ(boxes->shown()[1].text, kOffNetText);
    EXPECT_EQ(boxes->shown()[1].icon, platform::ui::MsgBoxIcon::Information);
    EXPECT_TRUE(shell::g_CannotConfigure);
}

TEST_F(ConfigureRoadTest, ASoftOfflineDeviceIsPutOnlineForTheNextCommand) {
    putResourcesInCatalog();
    // With state 12 the first Configure only sets the state to 4 and reads nothing; the second,
    // which finds state 4, reads the points twice.
    demo.device()->setState(12);
    faults().clearCalls();
    configure();
    EXPECT_EQ(valueReads(), 0);
    EXPECT_EQ(demo.device()->State(), 4);
    configure();
    EXPECT_EQ(valueReads(), 2);
}

// The resources are never put in the catalog here, so the missing-files question is the only box.
TEST_F(ConfigureRoadTest, MissingResourceFilesAnsweredYesLeaveTheModesAndGoOn) {
    const auto before = wshpMode(demo);
    boxes->answer(MsgBoxResult::Yes);
    configure();
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].buttons, platform::ui::MsgBoxButtons::YesNo);
    EXPECT_EQ(boxes->shown()[0].icon, platform::ui::MsgBoxIcon::Exclamation);
    EXPECT_EQ(wshpMode(demo), before);
    EXPECT_EQ(window().ctl<platform::ui::TextBox>("txtSPID").Text(), demo::kDemoProgramId);
}

TEST_F(ConfigureRoadTest, ARemoteClientSkipsTheLookUp) {
    putResourcesInCatalog();
    // With the remote-client flag set, no look-up runs: no box appears and the Mode stays as it
    // was, yet the SPID is still filled.
    shell::g_RemoteClient = true;
    const auto before = wshpMode(demo);
    configure();
    EXPECT_TRUE(boxes->shown().empty());
    EXPECT_EQ(wshpMode(demo), before);
    EXPECT_EQ(window().ctl<platform::ui::TextBox>("txtSPID").Text(), demo::kDemoProgramId);
}

// Retry repeats the failed statement; Ignore goes on where the procedure allows.
TEST_F(ConfigureRoadTest, RetryAndIgnoreOfTheChecks) {
    // configured is true in every case; templateText null means the template box keeps its
    // design-time text.
    struct Case {
        const char* name;
        const char* operation;
        MsgBoxResult answer;
        const char* title;
        bool configured;
        const char* templateText;
    } cases[] = {
        {"look-up, Retry", "LonMarkObject.ProfileKey", MsgBoxResult::Retry, "fMain DrfLookUp", true,
         "KorrinVTU_WSHP"},
        {"look-up, Ignore", "LonMarkObject.ProfileKey", MsgBoxResult::Ignore, "fMain DrfLookUp", true,
         "KorrinVTU_WSHP"},
        {"template, Retry", "AppDevice.DeviceTemplate", MsgBoxResult::Retry, "fMain SetDevTemplateLabel",
         true, "KorrinVTU_WSHP"},
        {"template, Ignore", "AppDevice.DeviceTemplate", MsgBoxResult::Ignore, "fMain SetDevTemplateLabel",
         true, nullptr},
        {"state, Retry", "AppDevice.State", MsgBoxResult::Retry, "fMain InitDevice", true, "KorrinVTU_WSHP"},
    };
    putResourcesInCatalog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell::dropMainWindow();
        boxes->clear();
        // Raised without Times::Always; the Retry cases expect the repeated call to succeed and
        // the road to reach the refresh.
        faults().raise(c.operation, "", 5, "Fails once");
        boxes->answer(c.answer);
        // Captured from the fresh window before configure, for the Ignore case that skips writing
        // the template box.
        const std::string designTemplate = window().ctl<platform::ui::TextBox>("txtDeviceTemplate").Text();
        configure();
        ASSERT_EQ(boxes->shown().size(), 1u) << ::testing::PrintToString(boxTitles());
        EXPECT_EQ(boxes->shown()[0].title, c.title);
        EXPECT_EQ(boxes->shown()[0].text, "Fails once");
        EXPECT_EQ(window().ctl<platform::ui::TextBox>("txtSPID").Text(),
                  c.configured ? demo::kDemoProgramId : "");
        // An ignored template read leaves the box as it was.
        EXPECT_EQ(window().ctl<platform::ui::TextBox>("txtDeviceTemplate").Text(),
                  c.templateText ? c.templateText : designTemplate);
    }
}

TEST_F(ConfigureRoadTest, AFailedCatalogOpenNeitherClosesItNorComplains) {
    putResourcesInCatalog();
    // A first check against the good folder succeeds before the registry is repointed.
    ASSERT_TRUE(shell::CheckResourceCatalog());
    // The registry names a LonWorks folder that is not there.
    faults().clear();
    // With the LonWorks path pointing at a missing folder, opening the catalog fails; the expected
    // result is the Modes question alone, with no error box.
    shell::CRegistry().MachineSetting("SOFTWARE\\LonWorks", "LonWorks Path", "/nowhere/LonWorks");
    boxes->answer(MsgBoxResult::No);
    configure();
    ASSERT_EQ(boxes->shown().size(), 1u) << ::testing::PrintToString(boxTitles());
    EXPECT_EQ(boxes->shown()[0].text, kNoModes);
}

// A catalog call of the look-up that raises shows the look-up's error box:
// Abort ends the look-up (and its question ends the road), Retry repeats the
// call, Ignore goes on as if the call had failed. Every way out closes the
// catalog and takes the progress window down.
TEST_F(ConfigureRoadTest, ACatalogCallThatRaisesIsAskedAboutAndTheCatalogClosesOnEveryWayOut) {
    struct Case {
        const char* operation;
        MsgBoxResult answer;
        bool configured;
    } cases[] = {
        {"ResourceCatalog.Find", MsgBoxResult::Abort, false},
        {"ResourceFile.Open", MsgBoxResult::Abort, false},
        {"FunctionalProfileReader.ReadProfile", MsgBoxResult::Abort, false},
        {"ResourceFile.Close", MsgBoxResult::Abort, false},
        {"ResourceCatalog.Find", MsgBoxResult::Retry, true},
        {"ResourceFile.Open", MsgBoxResult::Ignore, true},
        {"FunctionalProfileReader.ReadProfile", MsgBoxResult::Ignore, true},
        {"ResourceFile.Close", MsgBoxResult::Ignore, true},
    };
    // The catalog has its own fault injector, separate from the LNS one returned by faults().
    auto& catalog = platform::catalog::catalogFaults();
    putResourcesInCatalog();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + (c.configured ? " answered on" : " aborted"));
        shell::dropMainWindow();
        boxes->clear();
        // Mode 3 differs from the 4 that a completed look-up writes, so the final check shows
        // whether the look-up finished.
        demo.device()->Interface()->LonMarkObjects()->Item(2)->setMode(3);
        catalog.clear();
        // Checked before, so that only the look-up meets the fault.
        ASSERT_TRUE(shell::CheckResourceCatalog());
        catalog.raise(c.operation, "", 5, "Catalog fault");
        catalog.clearCalls();
        boxes->answer(c.answer);
        // An Abort also brings the Modes question, which needs a second queued answer.
        if (!c.configured)
            boxes->answer(MsgBoxResult::No);
        configure();
        // The record is copied before clearing, since the checks below read it.
        const auto calls = catalog.calls();
        catalog.clear();
        catalog.listen(false);

        ASSERT_EQ(boxes->shown().size(), c.configured ? 1u : 2u) << ::testing::PrintToString(boxTitles());
        EXPECT_EQ(boxes->shown()[0].title, "fMain DrfLookUp");
        EXPECT_EQ(boxes->shown()[0].text, "Catalog fault");
        EXPECT_EQ(boxes->shown()[0].buttons, platform::ui::MsgBoxButtons::AbortRetryIgnore);
        if (!c.configured) {
            EXPECT_EQ(boxes->shown()[1].text, kNoModes);
        }
        ASSERT_FALSE(calls.empty());
        // Whichever answer was given, the last catalog call must be ResourceCatalog.Close.
        EXPECT_EQ(calls.back().operation, "ResourceCatalog.Close");
        EXPECT_FALSE(shell::fProgress().loaded());
        EXPECT_EQ(window().ctl<platform::ui::TextBox>("txtSPID").Text(),
                  c.configured ? demo::kDemoProgramId : "");
        EXPECT_EQ(wshpMode(demo), c.configured ? 4 : 3);
    }
}

TEST_F(ConfigureRoadTest, ALonMarkObjectCommandBindsTheModelAndReadsNothing) {
    faults().clearCalls();
    auto object = demo.device()->Interface()->LonMarkObjects()->Item(2);
    // The command goes through the LonMark-object entry point rather than the device one, with the
    // same first supported command.
    window().ProcessLonMarkObjectCommand(object, shell::SupportedCommands[0]);
    EXPECT_EQ(window().appDevice()->Name(), demo::kDemoDeviceName);
    EXPECT_FALSE(window().m_DeviceModel()->Initializing());
    // Binding the model through this path must not read any point value.
    EXPECT_EQ(valueReads(), 0);
    EXPECT_TRUE(boxes->shown().empty());
}

} // namespace
