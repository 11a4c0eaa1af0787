// The Configure road's device checks: the device template's name shown, the
// network OnNet, the device commissioned, passing its test and online. Each
// statement runs under the check's error box, which takes the progress window
// down first; every return of InitDevice takes it down too.

#include "main_window/control/check_steps.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/window/f_main.h"
#include "platform/lns/lns.h"
#include "platform/runtime/checked_ref.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "shell/m_main.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"

namespace main_window {

namespace {
using platform::lns::kStateOnline;
using platform::lns::kStateSoftOffline;
using platform::runtime::checked;

constexpr const char* kOnNetProgress = "Setting LonMaker to 'OnNet' ...";
constexpr const char* kTestingProgress = "Testing the device...";
constexpr const char* kStateProgress = "Reading the device state...";
constexpr const char* kInitializingProgress = "Initializing the VTU ...";
constexpr const char* kOffNetMessage =
    "ACTION REQUIRED\r\n\r\nLonMaker is in the 'OffNet' management mode.\r\n"
    "The network must be 'OnNet'.\r\rSet the network to 'OnNet' from the "
    "LonMaker\\Network Properties\\Network Interface menu.";
constexpr std::int16_t kOffNet = 1;
constexpr std::int16_t kOnNet = 0;
} // namespace

bool FMain::SetDevTemplateLabel() {
    CheckSteps steps("SetDevTemplateLabel", true);
    // One statement: an Ignore leaves the box as it was and the label counts as set.
    const bool done = steps.run([&] {
        const std::string name = checked(checked(appDevice()).DeviceTemplate()).Name();
        std::string rest;
        ctl(form::device_setup::txtDeviceTemplate).setText(shell::SplitAt(name, "[", rest));
    });
    if (!done)
        unloadProgress();
    return done;
}

bool FMain::InitDevice() {
    CheckSteps steps("InitDevice", true);
    // Every return takes the progress window down.
    struct UnloadProgress {
        ~UnloadProgress() { unloadProgress(); }
    } unloadOnReturn;

    auto offNet = steps.test([] { return checked(shell::g_System).ManagementMode() == kOffNet; });
    if (!offNet)
        return false;
    if (*offNet) {
        if (!steps.run([] { progress(kOnNetProgress); }) || !steps.run([] { shell::StartShortTimer(1); }) ||
            !steps.run([] {
                platform::ui::EventLoop::instance().waitWhile([] { return shell::g_ShortTimerCount > 0; });
            }) ||
            !steps.run([] { checked(shell::g_System).setManagementMode(kOnNet); }))
            return false;
    }

    offNet = steps.test([] { return checked(shell::g_System).ManagementMode() == kOffNet; });
    if (!offNet)
        return false;
    if (*offNet) {
        shell::g_CannotConfigure = true;
        unloadProgress();
        platform::ui::MsgBox(kOffNetMessage, platform::ui::vbInformation);
        return false;
    }

    const auto notCommissioned = steps.test([&] { return !checked(appDevice()).Commissioned(); });
    if (!notCommissioned || *notCommissioned)
        return false;

    if (!steps.run([] { progress(kTestingProgress); }))
        return false;
    const auto testFailed = steps.test([&] { return checked(appDevice()).Test(); });
    if (!testFailed || *testFailed)
        return false;

    std::int16_t state = 0;
    if (!steps.run([] { progress(kStateProgress); }) ||
        !steps.run([&] { state = checked(appDevice()).State(); }))
        return false;
    if (steps.ignored())
        return false;

    switch (state) {
    case kStateOnline:
        shell::g_CannotConfigure = false;
        if (!steps.run([] { progress(kInitializingProgress); }))
            return false;
        platform::ui::EventLoop::instance().waitWhile([this] { return m_DeviceModel()->Initializing(); });
        return true;
    case kStateSoftOffline:
        // Put online for the next command.
        steps.run([&] { checked(appDevice()).setState(kStateOnline); });
        return false;
    default:
        return false;
    }
}

} // namespace main_window
