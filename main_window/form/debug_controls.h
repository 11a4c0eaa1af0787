#pragma once
// The Debug tab: the log list and its button.
// Each control the window's code works on is named here once.

#include "main_window/form/control_names.h"

namespace main_window::form::debug {

WSHP_CONTROL(CommandButton, cmdClearLog);
WSHP_CONTROL(Label, lblDataLogger);
WSHP_CONTROL(ListBox, lstLog);

} // namespace main_window::form::debug
