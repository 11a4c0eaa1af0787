#pragma once
// The tooltips of the boxes of point_boxes.def as the General tab's and the
// Status views' designs give them: the point's name and the place's note,
// from the box's line, so a box's tooltip names the point the refresh fills
// it from.

#include "main_window/form/general_controls.h"
#include "main_window/form/named_rows.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/form/status_controls.h"

#include <string_view>

namespace main_window::form {

struct PointBoxTips {
    const char* name; // the control or control array
    const char* general;
    const char* status;
};

inline constexpr PointBoxTips kPointBoxTips[] = {
// The tooltips are literals joined to their notes, which parentheses would
// part.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define POINT_BOX(box, point, shown, tip, generalNote, statusNote)                                           \
    {(box).name, tip generalNote, tip statusNote},
#define SETPOINT_BOX(box, member, tip, generalNote, statusNote) {(box).name, tip generalNote, tip statusNote},
// NOLINTEND(bugprone-macro-parentheses)
#include "main_window/form/point_boxes.def"
#undef SETPOINT_BOX
#undef POINT_BOX
};

// Evaluated in a design row, a box without a line stops the build.
constexpr const PointBoxTips& pointBoxTips(std::string_view box) {
    return rowNamed(kPointBoxTips, box);
}

} // namespace main_window::form
