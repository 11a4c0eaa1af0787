#include "main_window/display/master_slave_row.h"

#include "main_window/display/point_bits.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/form/jumpers_controls.h"
#include "main_window/window/f_main.h"

#include <string>

namespace main_window {

namespace {
constexpr const char* kShorted = "Shorted";
constexpr const char* kOpen = "Open";
} // namespace

void showMasterSlave(FMain& w, RefreshRule& rule) {
    // A failed read of the bit counts as set, as the refresh's rule has it.
    const bool slave = rule.test([&] { return bits::softJumper(*w.m_DeviceModel(), 0); });
    rule.step([&] { w.ctl(form::jumpers::txtSoftwareJumper[0]).setText(slave ? kShorted : kOpen); });
    // The jumper's explanation and the combo box show the combo's item for the bit.
    const std::string role(form::device_setup::kMasterSlaveChoices[slave ? 1 : 0].text);
    rule.step([&] { w.ctl(form::jumpers::lblSoftwareJumper[0]).setCaption(role); });
    rule.step([&] { w.ctl(form::device_setup::cboMaster_Slave).setText(role); });
}

} // namespace main_window
