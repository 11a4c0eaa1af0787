#include "main_window/control/f_main.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"

namespace main_window {

void refreshDeviceSetupTab(FMain&, RefreshRule&) {}

} // namespace main_window
