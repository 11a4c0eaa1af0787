#include "main_window/control/f_main.h"

namespace main_window {

// Reads the device for the read mode; the tab blocks fill the window.
void FMain::RefreshMainForm(std::int16_t Range) {
    m_DeviceModel()->ReadDevice(Range);
}

} // namespace main_window
