#include "main_window/control/f_main.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"

namespace main_window {

// Reads the device for the read mode, then fills the tab shown.
void FMain::RefreshMainForm(std::int16_t Range) {
    RefreshRule rule(*this);
    rule.label(20);
    rule.step([&] { m_DeviceModel()->ReadDevice(Range); });
    m_CommOk = true;
    rule.label(50);
    if (rule.test([&] { return tabData.Tab() == form::kTabStatus; }))
        refreshStatusTab(*this, rule);
    if (rule.test([&] { return tabData.Tab() == form::kTabGeneral; }))
        refreshGeneralTab(*this, rule);
    rule.label(2000);
    if (rule.test([&] { return tabData.Tab() == form::kTabDeviceSetup; }))
        refreshDeviceSetupTab(*this, rule);
    if (rule.test([&] { return tabData.Tab() == form::kTabInputOutput; }))
        refreshInputOutputTab(*this, rule);
    if (rule.test([&] { return tabData.Tab() == form::kTabJumpers; }))
        refreshJumpersTab(*this, rule);
}

} // namespace main_window
