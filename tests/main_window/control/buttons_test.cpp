/*
 * Tests the main window's buttons against a demo device whose calls, faults and network values are
 * recorded. The exit cases set the director count in shell::g_PlugInInstances and script the
 * message-box answers, then check whether the plug-in ends (processEnds) and what was asked. The
 * EndPlugIn tests check that the shell globals and the server are torn down whatever is already
 * closed. The remaining tests click the picture swap, clear-faults, device and clear-log buttons
 * and read the effect back from the device, the control properties or the window's log list. Most
 * tests call configure() first; those that skip it run with no device.
 */
#include "configured_window_fixture.h"
#include "main_window/form/main_form.h"
#include "platform/lns/lns.h"
#include "shell/mod_public.h"
#include "shell/plugin_identity.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::MsgBoxResult;

// Tail of the exit question. Each case puts "There are N" in front of it, so two directors give
// "There are 2 directors using this plug-in.  Exiting may ...".
const std::string kPlural = " directors using this plug-in.  Exiting may cause the directors to experience "
                            "errors.  Are you sure that you want to exit?";

class ButtonsTest : public ConfiguredWindowTest {
  public:
    // The fixture adds cmdClearFaults(0) on tabData only when the design has none, because find
    // returns null when the control is absent. The tests that click index 0 can then rely on it.
    ButtonsTest() {
        putResourcesInCatalog();
        auto& w = window();
        if (!w.find("cmdClearFaults", 0))
            w.add<platform::ui::CommandButton>("cmdClearFaults", 0, &w.tabData, 0);
    }
    // Reads the value text the device's network variable holds after a write, in the form "100.0
    // 1", so the test checks what reached the device rather than the model's copy.
    std::string nvValue(const char* name) {
        return demo.device()->Interface()->NetworkVariables()->Item(name)->Value();
    }
};

// Exactly one director ends the plug-in with no question. Any other count, zero included, asks
// once; Yes ends the plug-in and No does not. The close box and the OK button behave alike.
TEST_F(ButtonsTest, OkAndTheCloseBoxAskUnlessExactlyOneDirectorUsesThePlugIn) {
    struct Case {
        const char* name;
        std::int16_t directors;
        bool closeBox;
        std::vector<MsgBoxResult> answers;
        std::string question; // empty: none
        int ends;
    } cases[] = {
        {"one director, OK", 1, false, {}, "", 1},
        {"one director, close box", 1, true, {}, "", 1},
        {"no director, Yes", 0, false, {MsgBoxResult::Yes}, "There are 0" + kPlural, 1},
        {"two directors, No", 2, false, {MsgBoxResult::No}, "There are 2" + kPlural, 0},
        {"two directors, close box, Yes", 2, true, {MsgBoxResult::Yes}, "There are 2" + kPlural, 1},
        {"two directors, close box, No", 2, true, {MsgBoxResult::No}, "There are 2" + kPlural, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case drops the previous window and resets the boxes, the end count and the director
        // count, so no case sees state left by the one before.
        shell::dropMainWindow();
        boxes->clear();
        processEnds = 0;
        shell::g_PlugInInstances = c.directors;
        // The answers are queued before the click, so the question shown during the click takes
        // them in order.
        for (auto a : c.answers)
            boxes->answer(a);
        auto& w = window();
        w.setVisible(true);
        // Unload is the close-box path and cmdExit's click is the OK path; both must reach the
        // same director check.
        if (c.closeBox)
            w.Unload(1);
        else
            w.cmdExit.raiseClick();
        EXPECT_EQ(processEnds, c.ends);
        if (c.question.empty()) {
            EXPECT_TRUE(boxes->shown().empty());
        } else {
            ASSERT_EQ(boxes->shown().size(), 1u);
            const auto& box = boxes->shown()[0];
            EXPECT_EQ(box.text, c.question);
            EXPECT_EQ(box.title, shell::kPlugInName);
            EXPECT_EQ(box.buttons, platform::ui::MsgBoxButtons::YesNo);
            EXPECT_EQ(box.icon, platform::ui::MsgBoxIcon::None);
            EXPECT_EQ(box.defaultButton, 1);
        }
        // No keeps the plug-in and its device; the window only hides.
        if (c.ends == 0) {
            EXPECT_TRUE(shell::fMainLoaded());
            EXPECT_FALSE(w.Visible());
        } else {
            EXPECT_FALSE(shell::fMainLoaded());
        }
    }
}

// The demo closes the system and the network before EndPlugIn runs, so teardown must cope with
// objects that are already closed. It still ends the process once, hides the window, drops the
// device and model, nulls both globals, closes the server and clears every open flag, all without
// a message box.
TEST_F(ButtonsTest, EndPlugInReleasesEverythingWithTheNetworkAlreadyClosed) {
    configure();
    auto& w = window();
    w.setVisible(true);
    demo.system()->Close();
    demo.network()->Close();
    w.EndPlugIn();
    EXPECT_EQ(processEnds, 1);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.appDevice(), nullptr);
    EXPECT_TRUE(w.deviceModelIs(nullptr));
    EXPECT_EQ(shell::g_System, nullptr);
    EXPECT_EQ(shell::g_Network, nullptr);
    EXPECT_FALSE(demo.server()->IsOpen());
    EXPECT_FALSE(shell::g_NetworkOpen);
    EXPECT_FALSE(shell::g_ObjectServerOpen);
    EXPECT_FALSE(shell::fMainLoaded());
    EXPECT_TRUE(boxes->shown().empty());
}

// With the globals already reset and the server closed, EndPlugIn still ends the process exactly
// once and shows nothing.
TEST_F(ButtonsTest, EndPlugInWithNothingOpenEndsQuietly) {
    shell::g_System.reset();
    shell::g_Network.reset();
    demo.server()->Close();
    window().EndPlugIn();
    EXPECT_EQ(processEnds, 1);
    EXPECT_TRUE(boxes->shown().empty());
}

// The cases run in sequence, and each sets only the single picture's Left before clicking. Left
// 16000 brings it to 60, moves the dual picture to 16000 and names "Two". Left 60 reverses this
// and names "One". Left 2000, which is neither position, is handled like 16000.
TEST_F(ButtonsTest, OneOrTwoSwapsThePicturesAndNamesTheOneTheNextClickShows) {
    auto& w = window();
    auto& single = w.ctl<platform::ui::PictureBox>("picSingleCompressorSystem");
    auto& dual = w.ctl<platform::ui::PictureBox>("picDualCompressorSystem");
    struct Case {
        float singleBefore;
        float single, dual;
        const char* caption;
    } cases[] = {{16000, 60, 16000, "Two"}, {60, 16000, 60, "One"}, {2000, 60, 16000, "Two"}};
    for (const auto& c : cases) {
        single.setLeft(c.singleBefore);
        w.cmdOneOrTwo.raiseClick();
        EXPECT_EQ(single.Left(), c.single);
        EXPECT_EQ(dual.Left(), c.dual);
        EXPECT_EQ(w.cmdOneOrTwo.Caption(), c.caption);
    }
}

// Each pass resets the model's nviClearAlarm state and value to 0, so the second click must write
// "100.0 1" again instead of finding the value already set.
TEST_F(ButtonsTest, ClearFaultsWritesOnAndFullEveryTime) {
    configure();
    auto& w = window();
    for (int i = 0; i < 2; ++i) {
        w.m_DeviceModel()->nviClearAlarm()->setState(0);
        w.m_DeviceModel()->nviClearAlarm()->setValue(0);
        w.ctl<platform::ui::CommandButton>("cmdClearFaults", 0).raiseClick();
        EXPECT_EQ(nvValue("nviClearAlarm"), "100.0 1");
    }
}

// One clear button in the alarm panel of each Status picture and one in the
// General tab's alarm panel, all with the one handler.
TEST_F(ButtonsTest, EachAlarmPanelHasAClearButtonThatClearsTheAlarms) {
    configure();
    auto& w = window();
    const std::pair<int, const char*> buttons[] = {
        {0, "picSingleCompressorSystem"}, {1, "picDualCompressorSystem"}, {3, "Picture1"}};
    // Each button clears its own alarm, and the device-side value is reset to "0.0 0" before every
    // click, so "100.0 1" afterwards can only come from that click.
    for (const auto& [index, container] : buttons) {
        SCOPED_TRACE(index);
        auto& button = w.ctl<platform::ui::CommandButton>("cmdClearFaults", index);
        EXPECT_EQ(button.Caption(), "&Clear");
        ASSERT_NE(button.Container(), nullptr);
        EXPECT_EQ(button.Container()->Name(), container);
        w.m_DeviceModel()->nviClearAlarm()->setState(0);
        w.m_DeviceModel()->nviClearAlarm()->setValue(0);
        demo.device()->Interface()->NetworkVariables()->Item("nviClearAlarm")->setValue("0.0 0");
        button.raiseClick();
        EXPECT_EQ(nvValue("nviClearAlarm"), "100.0 1");
    }
    // The General tab's button, index 3, sits in Picture1 with index 16, and the test checks that
    // panel's subtitle label for the caption "Alarms".
    auto& alarms = *w.ctl<platform::ui::CommandButton>("cmdClearFaults", 3).Container();
    EXPECT_EQ(alarms.Index(), 16);
    EXPECT_EQ(alarms.containerTab(), main_window::form::kTabGeneral);
    EXPECT_EQ(w.ctl<platform::ui::Label>("lblSubtitle", 316).Caption(), "Alarms");
}

TEST_F(ButtonsTest, DeviceButtonsActOnTheDevice) {
    configure();
    auto& w = window();
    // The first refresh synchronised once already.
    const auto before = demo.device()->calls().size();
    w.cmdWink.raiseClick();
    w.cmdReset.raiseClick();
    w.cmdSyncFromDevice.raiseClick();
    w.cmdRefresh.raiseClick();
    // After the four clicks Refresh is enabled again and the mouse pointer is back to Default. Of
    // the four, only Wink, Reset and SyncConfigProperties with argument 1 show up as device calls.
    EXPECT_TRUE(w.cmdRefresh.Enabled());
    const auto calls = demo.device()->calls();
    const std::vector<platform::lns::DeviceCall> ours(calls.begin() + static_cast<std::ptrdiff_t>(before),
                                                      calls.end());
    EXPECT_EQ(ours, (std::vector<platform::lns::DeviceCall>{
                        {"Wink", 0}, {"Reset", 0}, {"SyncConfigProperties", 1}}));
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::MousePointer::Default);
}

// No configure runs here, so there is no device. Each of the four buttons adds exactly one "no
// device has been configured" line, named after its control, and makes no device call.
TEST_F(ButtonsTest, DeviceButtonsBeforeAnyDeviceSayNoDeviceAndDoNothing) {
    auto& w = window();
    const int before = w.lstLog().ListCount();
    w.cmdWink.raiseClick();
    w.cmdReset.raiseClick();
    w.cmdSyncFromDevice.raiseClick();
    w.ctl<platform::ui::CommandButton>("cmdClearFaults", 0).raiseClick();
    ASSERT_EQ(w.lstLog().ListCount(), before + 4);
    EXPECT_EQ(w.lstLog().List(before), "cmdWink - no device has been configured");
    EXPECT_EQ(w.lstLog().List(before + 3), "cmdClearFaults - no device has been configured");
    EXPECT_TRUE(demo.device()->calls().empty());
}

TEST_F(ButtonsTest, AFailingDeviceCallIsLoggedUnderItsHandlerAndTheWindowGoesOn) {
    configure();
    auto& w = window();
    const struct {
        const char* call;
        platform::ui::CommandButton& button;
        const char* handler;
    } cases[] = {
        {"AppDevice.Wink", w.cmdWink, "cmdWink_Click"},
        {"AppDevice.Reset", w.cmdReset, "cmdReset_Click"},
        {"AppDevice.SyncConfigProperties", w.cmdSyncFromDevice, "cmdSyncFromDevice_Click"},
    };
    for (const auto& c : cases) {
        // Each fault is cleared before the next case, so only one call fails at a time. The
        // failing click adds a line that carries the fault's description and ends with " in " and
        // the handler's name.
        faults().raise(c.call, "", 5, "The device did not answer");
        const int before = w.lstLog().ListCount();
        EXPECT_NO_THROW(c.button.raiseClick()) << c.call;
        ASSERT_GT(w.lstLog().ListCount(), before) << c.call;
        const std::string line = w.lstLog().List(before);
        EXPECT_NE(line.find("The device did not answer"), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with(std::string(" in ") + c.handler)) << line;
        faults().clear();
    }
}

TEST_F(ButtonsTest, ClearLogEmptiesTheList) {
    auto& w = window();
    // A line is added first, so a count of 0 afterwards shows that the click emptied a non-empty
    // list.
    shell::AddLogEntry("a line");
    w.cmdClearLog.raiseClick();
    EXPECT_EQ(w.lstLog().ListCount(), 0);
}

} // namespace
