#pragma once
// The Input/Output tab's analog panel, txtAnalogInput(0..11): temperatures,
// the condensate switch, the local setpoint shift, the room sensor's
// switches and the brownout count. Runs at the end of the tab's block.

namespace main_window {

class FMain;
class RefreshRule;

void showAnalogPanel(FMain& window, RefreshRule& rule);

} // namespace main_window
