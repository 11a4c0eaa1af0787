#pragma once
// The Input/Output tab: the binary inputs and outputs, their captions and the
// analog values.
// Each control the window's code works on is named here once.

#include "main_window/form/control_names.h"

namespace main_window::form::io {

WSHP_CONTROL_ARRAY(TextBox, TxtBinaryIn);
WSHP_CONTROL_ARRAY(TextBox, TxtBinaryOut);
WSHP_CONTROL_ARRAY(Label, lbl_IO);
WSHP_CONTROL_ARRAY(TextBox, txtAnalogInput);

} // namespace main_window::form::io
