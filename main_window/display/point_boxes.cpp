/*
 * Fills one box from its point_boxes.def row, either as a switch or as the row's text.
 */
#include "main_window/display/point_boxes.h"

#include "main_window/display/display_writes.h"
#include "main_window/window/f_main.h"

namespace main_window::display {

void showPoint(FMain& window, RefreshRule& rule, platform::ui::ControlRef<platform::ui::Control> box,
               const PointBox& row) {
    // Two-position rows have no text function, so they must return here.
    if (row.twoPosition) {
        showTwoPosition(window, rule, box, *row.twoPositionTexts, row.twoPosition);
        return;
    }
    writeText(window, rule, box,
              [&] { return row.text(platform::runtime::checked(window.m_DeviceModel())); });
}

} // namespace main_window::display
