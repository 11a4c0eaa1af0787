#pragma once
// The setpoint graph on picSetpointGraph, the first step of the General
// block: it yields to pending events once, then shows the graph (room-sensor
// control) or hides it (thermostat control) and draws every mark anew.

namespace main_window {

class FMain;
class RefreshRule;

// False when the General block must stop: the plug-in ended, or the device
// was rebound, while the yield ran.
bool drawSetpointGraph(FMain& window, RefreshRule& rule);

} // namespace main_window
