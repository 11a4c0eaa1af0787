#pragma once
// The controls of the Device Setup tab that the window's code works on, each
// named here once; the tab's design declares them through these handles.

#include "main_window/form/combo_choices.h"
#include "main_window/form/control_names.h"
#include "main_window/form/shared_boxes.h"

namespace main_window::form::device_setup {

// "Device Management".
inline constexpr auto txtUnitAppVer = shared::txtUnitAppVer[kDeviceSetupElement];
inline constexpr auto txtLonAppVer = shared::txtLonAppVer[kDeviceSetupElement];
WSHP_CONTROL(TextBox, txtnciLocation);
WSHP_CONTROL(TextBox, txtNeuronID);
WSHP_CONTROL(TextBox, txtDeviceStatus);
WSHP_CONTROL(TextBox, txtHVAC_Type);
WSHP_CONTROL(TextBox, txtDeviceTemplate);
WSHP_CONTROL(TextBox, txtSPID);
WSHP_CONTROL(CommandButton, cmdSyncFromDevice);
WSHP_CONTROL(CommandButton, cmdReset);
WSHP_CONTROL(CommandButton, cmdWink);

// "Network Communications": arrays of which only the Device Setup element exists.
WSHP_CONTROL_ARRAY(TextBox, txtnciSndHrtBt);
WSHP_CONTROL_ARRAY(TextBox, txtnciRcvHrtBt);
WSHP_CONTROL_ARRAY(TextBox, txtnciMinOutTm);

// "Master/Slave".
WSHP_CONTROL(ComboBox, cboMaster_Slave);
// Its list, by the soft jumper's bit 0: clear is Master, set is Slave.
inline constexpr ComboChoice kMasterSlaveChoices[] = {{"Master", 0}, {"Slave", 1}};
WSHP_CONTROL_ARRAY(TextBox, txtMasterSlave);

// "Misc Timers" and "Misc Setpoints": txtCP(1..27), one line each in
// cp_boxes.def.
WSHP_CONTROL_ARRAY(TextBox, txtCP);
inline constexpr int kCpBoxes = 0
// NOLINTNEXTLINE(bugprone-macro-parentheses): each line adds one to the sum
#define CP_BOX(...) +1
#include "main_window/form/cp_boxes.def"
#undef CP_BOX
    ;

} // namespace main_window::form::device_setup
