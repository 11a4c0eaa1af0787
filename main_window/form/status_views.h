#pragma once
// The Status tab's two views of the unit (internal to the design): each a
// picture box with a drawing of the heat pump, the overlays that the
// refresh colours and shows, and its own copy of the status panels.

#include "main_window/form/control_names.h"
#include "main_window/form/status_controls.h"

namespace platform::ui {
class Form;
class PictureBox;
} // namespace platform::ui

namespace main_window::form {

struct StatusView {
    const char* picture; // the view's picture box
    int index;           // the index of this view's copy in each control array
    bool dual;
};

inline constexpr StatusView kSingleStatusView{status::picSingleCompressorSystem.name, kSingleView, false};
inline constexpr StatusView kDualStatusView{status::picDualCompressorSystem.name, kDualView, true};

// The drawing of the unit and its overlays (compressors, coils, piping,
// reversing valves, fan, condensate, capacity and the electric heater).
void buildStatusSchematic(platform::ui::Form& form, const StatusView& view);

// The panels around the drawing: mode, setpoints, occupancy, flow,
// alarms, versions, the two sensors and the options.
void buildStatusPanels(platform::ui::Form& form, const StatusView& view);

// Panel outlines and captions drawn on the view (shared by both builders).
void drawCaption(platform::ui::PictureBox& picture, float x, float y, const char* text, bool bold = false);

} // namespace main_window::form
