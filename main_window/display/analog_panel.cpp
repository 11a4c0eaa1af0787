#include "main_window/display/analog_panel.h"

namespace main_window {

void showAnalogPanel(FMain&, RefreshRule&) {}

} // namespace main_window
