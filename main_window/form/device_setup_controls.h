#pragma once
// The controls of the Device Setup tab that the window's code works on, each
// named here once; the tab's design declares them through these handles.

#include "platform/ui/control_ref.h"
#include "platform/ui/controls.h"

namespace main_window::form::device_setup {

using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::ControlArrayRef;
using platform::ui::ControlRef;
using platform::ui::TextBox;

// Element 3 of the arrays shared with the other tabs is the Device Setup tab's.
inline constexpr int kElement = 3;

// "Device Management".
inline constexpr ControlRef<TextBox> txtUnitAppVer{"txtUnitAppVer", kElement};
inline constexpr ControlRef<TextBox> txtLonAppVer{"txtLonAppVer", kElement};
inline constexpr ControlRef<TextBox> txtnciLocation{"txtnciLocation"};
inline constexpr ControlRef<TextBox> txtNeuronID{"txtNeuronID"};
inline constexpr ControlRef<TextBox> txtDeviceStatus{"txtDeviceStatus"};
inline constexpr ControlRef<TextBox> txtHVAC_Type{"txtHVAC_Type"};
inline constexpr ControlRef<TextBox> txtDeviceTemplate{"txtDeviceTemplate"};
inline constexpr ControlRef<TextBox> txtSPID{"txtSPID"};
inline constexpr ControlRef<CommandButton> cmdSyncFromDevice{"cmdSyncFromDevice"};
inline constexpr ControlRef<CommandButton> cmdReset{"cmdReset"};
inline constexpr ControlRef<CommandButton> cmdWink{"cmdWink"};

// "Network Communications".
inline constexpr ControlRef<TextBox> txtnciSndHrtBt{"txtnciSndHrtBt", kElement};
inline constexpr ControlRef<TextBox> txtnciRcvHrtBt{"txtnciRcvHrtBt", kElement};
inline constexpr ControlRef<TextBox> txtnciMinOutTm{"txtnciMinOutTm", kElement};

// "Master/Slave".
inline constexpr ControlRef<ComboBox> cboMaster_Slave{"cboMaster_Slave"};
inline constexpr ControlArrayRef<TextBox> txtMasterSlave{"txtMasterSlave"};

// "Misc Timers" and "Misc Setpoints": txtCP(1..27), one line each in
// cp_boxes.def.
inline constexpr ControlArrayRef<TextBox> txtCP{"txtCP"};
inline constexpr int kCpBoxes = 0
#define CP_BOX(...) +1
#include "main_window/form/cp_boxes.def"
#undef CP_BOX
    ;

} // namespace main_window::form::device_setup
