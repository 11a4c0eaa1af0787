#pragma once
// The Configuration Jumpers tab: the hardware and software jumpers with their
// captions.
// Each control the window's code works on is named here once.

#include "main_window/form/control_names.h"

namespace main_window::form::jumpers {

WSHP_CONTROL_ARRAY(Label, lblHardwareJumper);
WSHP_CONTROL_ARRAY(Label, lblSoftwareJumper);
WSHP_CONTROL_ARRAY(TextBox, txtHardwareJumper);
WSHP_CONTROL_ARRAY(TextBox, txtSoftwareJumper);

} // namespace main_window::form::jumpers
