#pragma once
// The sections of the Status tab's block, in the order the block runs them
// (internal to the display).

namespace main_window {

class FMain;
class RefreshRule;

// The view in sight, the option boxes, the versions, the mode, setpoint,
// alarm, occupancy, flow and humidistat texts.
void showStatusTexts(FMain& window, RefreshRule& rule);

// Heat/cool/auto, fan on/auto and the four temperatures on the drawing.
void showStatusTemperatures(FMain& window, RefreshRule& rule);

// The drawing: condensate, reversing valves, both circuits, capacity, fan
// and the electric heater.
void showStatusSchematic(FMain& window, RefreshRule& rule);

} // namespace main_window
