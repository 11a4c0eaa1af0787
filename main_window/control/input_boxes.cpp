#include "main_window/control/input_boxes.h"

#include "main_window/control/f_main.h"

namespace main_window {

void connectInputBoxes(FMain&) {}

} // namespace main_window
