#include "main_window/display/refresh_rule.h"
#include "main_window/display/refresh_steps.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/frame_controls.h"
#include "main_window/form/main_form.h"
#include "main_window/window/f_main.h"
#include "platform/lns/app_device.h"
#include "platform/runtime/checked_ref.h"
#include "platform/ui/screen.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"

#include <array>
#include <string_view>

namespace main_window {

namespace {

using platform::runtime::checked;

using platform::ui::MousePointer;

constexpr const char* kCannotConfigureLine = "RefreshMainForm(g_CannotConfigure = True)";
constexpr const char* kStatePrefix = "Device Online Status = ";

// Lamps over each other at the foot of the window: 1 green, 2 red.
constexpr auto kLamps = form::frame::picNetworkTraffic;
constexpr int kGreenLamp = 1;
constexpr int kRedLamp = 2;

// The device state lines; the online state (4) writes none.
struct StateLine {
    std::int16_t state;
    std::string_view text;
};
constexpr std::array<StateLine, 5> kStateLines{{
    {platform::lns::kStateUnconfigured, "UnConfig"},
    {platform::lns::kStateApplicationless, "NoAppUnCnfg"},
    {platform::lns::kStateOffline, "OffLine"},
    {platform::lns::kStateSoftOffline, "Soft OffLine"},
    {platform::lns::kStateConfigBypass, "CnfgBypass"},
}};
constexpr std::string_view kUndefinedState = "Undefined";

// The default pointer comes back on every way out of the refresh.
class PointerRestore {
  public:
    ~PointerRestore() {
        try {
            platform::ui::screen().setMousePointer(MousePointer::Default);
        } catch (...) {
        }
    }
};

void showLamp(FMain& window, RefreshRule& rule, int index, bool visible) {
    rule.step([&] { window.ctl(kLamps[index]).setVisible(visible); });
}

void logDeviceState(FMain& window, RefreshRule& rule) {
    const auto state = rule.select([&] { return platform::runtime::checked(window.appDevice()).State(); });
    if (!state || *state == platform::lns::kStateOnline)
        return;
    std::string_view text = kUndefinedState;
    for (const auto& line : kStateLines)
        if (line.state == *state)
            text = line.text;
    rule.step([&] { shell::AddLogEntry(kStatePrefix + std::string(text)); });
}

// A unit set to Slave is set back to Master.
void enforceMaster(FMain& window, RefreshRule& rule) {
    const auto jumpers = [&] {
        return &platform::runtime::checked(window.m_DeviceModel()->nciSoftJumpers());
    };
    if (rule.test([&] { return checked(jumpers()).Bit0(); })) {
        rule.step([&] { checked(jumpers()).setBit0(false); });
        rule.step([&] { checked(jumpers()).WriteCP(); });
    }
}

// The device answered the read unless it read nothing (the device is not
// commissioned, or the read could not start) or not one of its points.
bool deviceAnswered(const device::VANTORXWSHP& model) {
    return model.LastReadCount() > 0 && model.LastReadFailures() < model.LastReadCount();
}

bool onTab(FMain& window, RefreshRule& rule, int tab) {
    return rule.test([&] { return window.tabData.Tab() == tab; });
}

// The tab blocks, each run when its tab is the one shown; every test reads
// the tab anew. False when a block's yield released the device.
bool fillTabs(FMain& window, RefreshRule& rule) {
    using namespace form;
    struct Block {
        int label;
        int tab;
        void (*fill)(FMain&, RefreshRule&);
    };
    static constexpr Block kBlocks[] = {
#define WSHP_TAB(name, caption, label) {label, kTab##name, refresh##name##Tab},
#include "main_window/form/tabs.def"
#undef WSHP_TAB
    };
    for (const Block& block : kBlocks) {
        rule.label(block.label);
        if (onTab(window, rule, block.tab)) {
            block.fill(window, rule);
            if (rule.released())
                return false;
        }
    }
    return true;
}

} // namespace

// Reads the device for the read mode, then fills the tab shown. Every step
// runs under the refresh's error rule.
void FMain::RefreshMainForm(std::int16_t Range) {
    RefreshRule rule(*this);
    rule.label(10);
    if (shell::g_CannotConfigure) {
        rule.step([] { shell::AddLogEntry(kCannotConfigureLine); });
        return;
    }
    PointerRestore pointer;
    if (rule.test([&] { return !ctl(form::frame::tmrOverview).Enabled(); }))
        rule.step([] { platform::ui::screen().setMousePointer(MousePointer::Hourglass); });
    if (rule.test([&] { return m_DeviceModel()->Initializing(); }))
        return;
    rule.holdDevice();
    showLamp(*this, rule, kGreenLamp, commOk());
    showLamp(*this, rule, kRedLamp, !commOk());

    rule.label(20);
    rule.step([&] { m_DeviceModel()->ReadDevice(Range); });

    rule.label(22);
    setCommOk(deviceAnswered(*m_DeviceModel()));
    // While the device does not answer, the red lamp stays lit after the
    // read: what the window shows is then what it last read.
    showLamp(*this, rule, kGreenLamp, false);
    showLamp(*this, rule, kRedLamp, !commOk());

    rule.label(30);
    logDeviceState(*this, rule);
    enforceMaster(*this, rule);
    // A device state that could not be read lights it as well.
    if (!commOk())
        showLamp(*this, rule, kRedLamp, true);

    syncUnits(*this, rule);
    decodeOptions(*this, rule);
    if (!syncPendingConfigProperties(*this, rule))
        return;
    if (!fillTabs(*this, rule))
        return;
    rule.label(5000);
}

} // namespace main_window
