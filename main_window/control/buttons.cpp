// The window's buttons and its About menu entry.

#include "main_window/form/main_form.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/form/status_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "points/nv/snvt_switch.h"
#include "shell/end_plug_in.h"
#include "shell/f_main_access.h"
#include "shell/hourglass.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"

namespace main_window {

namespace {
using platform::ui::MsgBoxResult;

constexpr const char* kOneDirectorQuestion =
    "A director is using this plug-in.  Exiting may cause the director to "
    "experience errors.  Are you sure that you want to exit?";
constexpr const char* kDirectorsHead = "There are ";
constexpr const char* kDirectorsTail = " directors using this plug-in.  Exiting may cause the directors to "
                                       "experience errors.  Are you sure that you want to exit?";
constexpr const char* kNoDeviceTail = " - no device has been configured";
constexpr const char* kClickSuffix = "_Click";
constexpr const char* kOne = "One";
constexpr const char* kTwo = "Two";
// These are Left positions for the compressor pictures: the one placed at 60 is shown, and the one
// at 16000 is moved aside.
constexpr float kInView = 60;
constexpr float kOutOfView = 16000;
constexpr std::int32_t kSyncFromDevice = 1;

// A handler whose error is logged instead of leaving the event.
template <class F> auto guarded(std::string label, F handler) {
    // The label and handler are moved into the closure, and any event arguments are ignored.
    // EventLoop::invoke runs the handler under that label.
    return [label = std::move(label), handler = std::move(handler)](auto&&...) {
        platform::ui::EventLoop::instance().invoke(label, handler);
    };
}

// The exit question; every count but one takes the plural text.
std::string exitQuestion(std::int16_t directors) {
    // Only a count of exactly 1 takes the singular text. Three instances give "There are 3
    // directors using this plug-in. ...", and 0 would also take the plural form.
    if (directors == 1)
        return kOneDirectorQuestion;
    return kDirectorsHead + std::to_string(directors) + kDirectorsTail;
}
} // namespace

void FMain::connectButtons() {
    // A click's errors are logged under its handler's name: the control's
    // name and "_Click".
    const auto onClick = [](auto& control, auto handler) {
        // The handler's label is, for example, "cmdExit_Click".
        control.events().Click = guarded(control.Name() + kClickSuffix, std::move(handler));
    };
    onClick(cmdAbout, [] { shell::openAbout(); });
    onClick(mnuAbout, [] { shell::openAbout(); });
    onClick(cmdClearLog, [this] { lstLog_.Clear(); });
    onClick(cmdExit, [this] { cmdExitClick(); });
    onClick(cmdOneOrTwo, [this] { cmdOneOrTwoClick(); });
    onClick(cmdRefresh, [this] {
        // The button stays disabled while the refresh runs. Enable's destructor turns it back on
        // even when RefreshMainForm throws, so an error cannot leave it greyed out.
        cmdRefresh.setEnabled(false);
        struct Enable {
            platform::ui::CommandButton& button;
            ~Enable() { button.setEnabled(true); }
        } enableAgain{cmdRefresh};
        RefreshMainForm(static_cast<std::int16_t>(tabData.Tab()));
    });

    // The device buttons need a device: before the first Configure they say
    // so in the log and do nothing.
    const auto onDeviceClick = [&](auto& control, auto action) {
        // The name is captured when the handlers are connected, so the log reads, for example,
        // "cmdWink - no device has been configured".
        onClick(control, [this, name = control.Name(), action] {
            if (!appDevice()) {
                shell::AddLogEntry(name + kNoDeviceTail);
                return;
            }
            action();
        });
    };
    onDeviceClick(cmdWink, [this] { m_DeviceModel()->Wink(); });
    onDeviceClick(cmdReset, [this] { m_DeviceModel()->Reset(); });
    onDeviceClick(cmdSyncFromDevice, [this] {
        // The hourglass lasts for the whole handler. DoEvents lets pending events run between the
        // sync and the refresh.
        shell::Hourglass hourglass;
        appDevice()->SyncConfigProperties(kSyncFromDevice);
        platform::ui::EventLoop::instance().DoEvents();
        RefreshMainForm(static_cast<std::int16_t>(tabData.Tab()));
    });
    // One handler for every Clear button of the alarm panels, whichever tab
    // declares them.
    onDeviceClick(form::shared::cmdClearFaults.in(*this), [this] {
        // The state is set before the value, and the variable is written once with both.
        auto& clear = platform::runtime::checked(m_DeviceModel()->nviClearAlarm());
        clear.setState(1);
        clear.setValue(100.0);
        clear.WriteNV();
    });
}

void FMain::cmdExitClick() {
    // When this is the only instance, the plug-in ends without asking.
    if (shell::g_PlugInInstances == 1) {
        shell::EndPlugIn();
        return;
    }
    // vbDefaultButton2 makes No the default button, so pressing Enter does not end the plug-in.
    const auto answer =
        platform::ui::MsgBox(exitQuestion(shell::g_PlugInInstances),
                             platform::ui::vbYesNo + platform::ui::vbDefaultButton2, shell::kPlugInName);
    // Any answer other than Yes only hides the window; the plug-in keeps running for the other
    // directors.
    if (answer == MsgBoxResult::Yes)
        shell::EndPlugIn();
    else
        Hide();
}

void FMain::cmdOneOrTwoClick() {
    auto& single = ctl(form::status::picSingleCompressorSystem);
    auto& dual = ctl(form::status::picDualCompressorSystem);
    // The Left position is compared exactly with 60: when the single-compressor picture is shown,
    // the two pictures swap and the caption becomes "One". Any other position shows the single
    // picture and sets the caption to "Two".
    if (single.Left() == kInView) {
        dual.setLeft(kInView);
        single.setLeft(kOutOfView);
        cmdOneOrTwo.setCaption(kOne);
    } else {
        dual.setLeft(kOutOfView);
        single.setLeft(kInView);
        cmdOneOrTwo.setCaption(kTwo);
    }
    // Both branches refresh with tab 0 after the swap.
    RefreshMainForm(0);
}

} // namespace main_window
