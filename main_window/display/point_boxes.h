#pragma once
// What each box of point_boxes.def shows, as the refresh of the General and
// Status tabs takes it: the text of the box's point as the device model
// holds it or, for a two-position box, the switch and its two texts. A tab's
// block names the box by its handle; the point comes from the box's line, so
// a tab cannot fill a box from another point than its copies on the other.

#include "device/vantorx_wshp.h"
#include "main_window/display/code_texts.h"
#include "main_window/display/display_helpers.h"
#include "main_window/display/switch_boxes.h"
#include "main_window/form/general_controls.h"
#include "main_window/form/named_rows.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/form/status_controls.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"

#include <string>
#include <string_view>

namespace main_window {

class FMain;
class RefreshRule;

namespace display {

struct PointBox {
    const char* name; // the control or control array
    // The text of the point; null for a two-position box.
    std::string (*text)(const device::VANTORXWSHP& model);
    SwitchPoint twoPosition = nullptr;
    const TwoPositionTexts* twoPositionTexts = nullptr;
};

// The shown column of point_boxes.def: a row for the box from its point.
namespace shown {
using V = device::VANTORXWSHP;
using platform::runtime::checked;

template <auto Point> const auto& read(const V& model) {
    return checked((model.*Point)());
}

template <auto Point> constexpr PointBox Temperature(const char* box) {
    return {box, [](const V& m) { return FormatTemperature(read<Point>(m).Value()); }};
}
template <auto Point> constexpr PointBox Offset(const char* box) {
    return {box, [](const V& m) {
                return platform::runtime::formatNumber(read<Point>(m).Value(), kTemperaturePattern);
            }};
}
template <auto Point> constexpr PointBox Whole(const char* box) {
    return {box, [](const V& m) { return platform::runtime::formatNumber(read<Point>(m).Value(), "#0"); }};
}
template <auto Point> constexpr PointBox PlainText(const char* box) {
    return {box, [](const V& m) { return std::string(read<Point>(m).Value()); }};
}
template <auto Point> constexpr PointBox HeatCoolAuto(const char* box) {
    return {box, [](const V& m) { return std::string(heatCoolAutoText(read<Point>(m).Value())); }};
}
template <auto Point> constexpr PointBox HvacMode(const char* box) {
    return {box, [](const V& m) { return std::string(hvacModeText(read<Point>(m).Value())); }};
}
template <auto Point> constexpr PointBox UnitMode(const char* box) {
    return {box, [](const V& m) { return std::string(hvacModeText(read<Point>(m).Mode())); }};
}
template <auto Point> constexpr PointBox UnitState(const char* box) {
    return {box, [](const V& m) { return std::string(unitStateText(read<Point>(m).Value())); }};
}
template <auto Point> constexpr PointBox PumpRequest(const char* box) {
    return {box, [](const V& m) { return std::string(pumpRequestText(read<Point>(m).State())); }};
}
template <auto Point> constexpr PointBox ScheduleOccupancy(const char* box) {
    return {box, [](const V& m) {
                return std::string(occupancyText(Occupancy::Schedule, read<Point>(m).current_state()));
            }};
}
template <auto Point> constexpr PointBox ManualOccupancy(const char* box) {
    return {box, [](const V& m) {
                return std::string(occupancyText(Occupancy::ManualCommand, read<Point>(m).Value()));
            }};
}
template <auto Point> constexpr PointBox SensorOccupancy(const char* box) {
    return {box, [](const V& m) {
                return std::string(occupancyText(Occupancy::SensorStatusTab, read<Point>(m).Value()));
            }};
}
template <auto Point> constexpr PointBox EffectiveOccupancy(const char* box) {
    return {box, [](const V& m) {
                return std::string(occupancyText(Occupancy::Effective, read<Point>(m).Value()));
            }};
}
template <auto Point> constexpr PointBox FanOnAuto(const char* box) {
    return {box, nullptr, Point, &kFanOnAutoTexts};
}
template <auto Point> constexpr PointBox Humidistat(const char* box) {
    return {box, nullptr, Point, &kHumidistatTexts};
}
template <auto Member> constexpr PointBox Setpoint(const char* box) {
    return {box, [](const V& m) { return FormatTemperature((checked(m.nciSetpoints()).*Member)()); }};
}
} // namespace shown

inline constexpr PointBox kPointBoxes[] = {
#define POINT_BOX(box, point, how, ...) shown::how<&device::VANTORXWSHP::point>(form::box.name),
#define SETPOINT_BOX(box, member, ...) shown::Setpoint<&points::cp::SCPTsetPnts::member>(form::box.name),
#include "main_window/form/point_boxes.def"
#undef SETPOINT_BOX
#undef POINT_BOX
};

// The row of a box; evaluated where the box is named, a box without a row
// stops the build.
constexpr const PointBox& pointBox(std::string_view box) {
    return form::rowNamed(kPointBoxes, box);
}

// Fills the box from its row, in one step of the rule (the two-position
// boxes test by test).
void showPoint(FMain& window, RefreshRule& rule, platform::ui::ControlRef<platform::ui::Control> box,
               const PointBox& row);

// Fills element `element` of the box array `box` from the box's row.
template <const auto& box> void showPoint(FMain& window, RefreshRule& rule, int element) {
    static constexpr const PointBox& row = pointBox(box.name);
    showPoint(window, rule, box[element], row);
}

// The same for several boxes, in order.
template <const auto&... boxes> void showPoints(FMain& window, RefreshRule& rule, int element) {
    (showPoint<boxes>(window, rule, element), ...);
}

} // namespace display
} // namespace main_window
