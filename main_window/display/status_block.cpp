/*
 * Fills the Status tab by running its four sections in a fixed order: showStatusTexts goes first
 * because it sets the status index that the later sections read.
 */
#include "main_window/display/refresh_rule.h"
#include "main_window/display/setpoint_source.h"
#include "main_window/display/status_sections.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/window/f_main.h"

namespace main_window {

void refreshStatusTab(FMain& window, RefreshRule& rule) {
    showStatusTexts(window, rule);
    showSetpointSourceStatus(window, rule);
    showStatusTemperatures(window, rule);
    showStatusSchematic(window, rule);
}

} // namespace main_window
