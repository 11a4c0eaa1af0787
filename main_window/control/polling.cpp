// Polling while the user is idle: tmrActivity waits m_ActiveDelay after the
// last user activity, then tmrOverview polls every m_PollInterval. Any key,
// mouse movement over the labels and panels, or tab change goes back to the
// idle wait.

#include "main_window/form/frame_controls.h"
#include "main_window/form/general_controls.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/window/f_main.h"
#include "platform/ui/event_loop.h"
#include "shell/module_state.h"

namespace main_window {

namespace {
constexpr int kLampTraffic = 1;
constexpr int kLampNoTraffic = 2;
constexpr auto kLamps = form::frame::picNetworkTraffic;
// Arrays whose mouse movement counts as user activity.
constexpr platform::ui::ControlArrayRef<platform::ui::Control> kActivityArrays[] = {form::shared::lblnvs,
                                                                                    form::general::Picture2};
} // namespace

void FMain::connectPolling() {
    tmrActivity.events().Timer = [this](int) { tmrActivityTick(); };
    tmrOverview.events().Timer = [this](int) { tmrOverviewTick(); };

    // Enter moves on like Tab; Tab confirms like Enter.
    events().KeyDown = [this](int& keyCode, int) {
        if (keyCode == platform::ui::kKeyReturn)
            SendKeys("{TAB}");
        else if (keyCode == platform::ui::kKeyTab)
            SendKeys("{ENTER}");
        ResetActivityTimer();
    };
    events().KeyPress = [this](int&) { ResetActivityTimer(); };

    for (const auto& activity : kActivityArrays)
        activity.in(*this).events().MouseMove = [this](int, int, int, float, float) { ResetActivityTimer(); };

    auto& tabs = tabData.events();
    tabs.TabClick = [this](int, int) {
        ResetActivityTimer();
        RefreshMainForm(static_cast<std::int16_t>(tabData.Tab()));
    };
    tabs.KeyDown = [this](int, int&, int) { ResetActivityTimer(); };
    tabs.MouseDown = [this](int, int, int, float, float) { ResetActivityTimer(); };
    tabs.MouseMove = [this](int, int, int, float, float) { ResetActivityTimer(); };
}

void FMain::ResetActivityTimer() {
    tmrActivity.setEnabled(false);
    tmrOverview.setEnabled(false);
    tmrActivity.setInterval(activeDelay());
    tmrActivity.setEnabled(true);
    setFormActive(true);
}

void FMain::tmrActivityTick() {
    tmrActivity.setEnabled(false);
    if (shell::g_CannotConfigure)
        return;
    tmrOverview.setInterval(pollInterval());
    tmrOverview.setEnabled(true);
}

void FMain::tmrOverviewTick() {
    const bool answered = commOk();
    ctl(kLamps[kLampTraffic]).setVisible(answered);
    ctl(kLamps[kLampNoTraffic]).setVisible(!answered);
    // A hidden or minimized window is not active, whatever it was told last.
    const bool shown = Visible() && windowState() != platform::ui::WindowState::Minimized;
    if (formActive() && shown)
        RefreshMainForm(static_cast<std::int16_t>(tabData.Tab()));
    else
        m_DeviceModel()->ReadDevice(99);
    ctl(kLamps[kLampTraffic]).setVisible(false);
    ctl(kLamps[kLampNoTraffic]).setVisible(!commOk()); // stale values stay marked
}

} // namespace main_window
