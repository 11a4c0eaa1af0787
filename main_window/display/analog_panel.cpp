/*
 * Fills the analog panel's text boxes from the values the device model kept. kValueRows is built
 * from io_rows.def. Each IO_VALUE row pairs a box with the show function named by its `shown`
 * column, instantiated on that row's point member. IO_BIT rows expand to nothing. showAnalogPanel
 * runs the rows in file order. Each show function reads its point inside RefreshRule calls (test,
 * select, or the write step), so the reads run under the rule's error handling rather than outside
 * it.
 */
#include "main_window/display/analog_panel.h"

#include "main_window/display/code_texts.h"
#include "main_window/display/display_helpers.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/switch_boxes.h"
#include "main_window/form/io_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"

#include <string>

namespace main_window {

namespace {

using device::VANTORXWSHP;
using platform::runtime::checked;

using platform::ui::ControlRef;
using platform::ui::TextBox;
using Box = ControlRef<TextBox>;

// The water temperatures count as missing only above this (327.0 itself shows).
constexpr double kWaterLimit = 327;
constexpr const char* kNull = "NULL";
constexpr const char* kNoShift = "0.0";

// nvoCondOverflow.State.
std::string condensateText(std::int16_t state) {
    // -1 is the state's null value. Any state other than 0, 1 and -1 shows "ERROR".
    switch (state) {
    case 0:
        return "Open";
    case 1:
        return "Closed";
    case -1:
        return kNull;
    default:
        return "ERROR";
    }
}

void write(FMain& w, RefreshRule& rule, Box box, auto&& text) {
    display::writeText(w, rule, box, text);
}

// The point's value as the point holds it.
template <auto Point> auto valueOf(const VANTORXWSHP& m) {
    // The point is read anew on every call, so the test and the write below each read it
    // separately.
    return checked((m.*Point)()).Value();
}

// How a row of io_rows.def writes its point, one function per `shown`.
template <auto Point> void showTemperature(FMain& w, RefreshRule& rule, Box box) {
    // FormatTemperature cuts off at 327 inclusive, so an ordinary temperature of exactly 327.0
    // shows "NULL".
    write(w, rule, box, [&] { return FormatTemperature(valueOf<Point>(*w.m_DeviceModel())); });
}

// Entering and leaving water: "NULL" only above the limit.
template <auto Point> void showWaterTemperature(FMain& w, RefreshRule& rule, Box box) {
    // The cutoff here is strict: 327.0 writes "327.0", while 327.67 writes "NULL". Values at or
    // below the limit are formatted with no cutoff at all.
    if (rule.test([&] { return valueOf<Point>(*w.m_DeviceModel()) > kWaterLimit; }))
        write(w, rule, box, [] { return std::string(kNull); });
    else
        write(w, rule, box, [&] {
            return platform::runtime::formatNumber(valueOf<Point>(*w.m_DeviceModel()), kTemperaturePattern);
        });
}

template <auto Point> void showCondensate(FMain& w, RefreshRule& rule, Box box) {
    // The box is written only when select yields a state; an empty result leaves the box as it
    // was.
    if (const auto state = rule.select([&] { return checked(((*w.m_DeviceModel()).*Point)()).State(); }))
        write(w, rule, box, [&] { return condensateText(*state); });
}

// The occupied shift of the way the unit is going: heating (4, 5), cooling
// (6, 7), else none.
template <auto Point> void showSetpointShift(FMain& w, RefreshRule& rule, Box box) {
    // The unit state comes from nvoKrnHPUnitStat, while Point supplies only the setpoint pair. For
    // example, state 5 writes Point's occupied_heat, state 7 writes occupied_cool, and state 0
    // writes "0.0".
    const auto state = rule.select([&] { return checked(w.m_DeviceModel()->nvoKrnHPUnitStat()).Value(); });
    if (!state)
        return;
    // Reads Point again and formats the chosen SNVT_temp_setpt member with the temperature
    // pattern, with no NULL cutoff.
    auto shift = [&](double (points::nv::SNVT_temp_setpt::*member)() const) {
        return platform::runtime::formatNumber((checked(((*w.m_DeviceModel()).*Point)()).*member)(),
                                               kTemperaturePattern);
    };
    switch (*state) {
    case 4:
    case 5:
        write(w, rule, box, [&] { return shift(&points::nv::SNVT_temp_setpt::occupied_heat); });
        break;
    case 6:
    case 7:
        write(w, rule, box, [&] { return shift(&points::nv::SNVT_temp_setpt::occupied_cool); });
        break;
    default:
        write(w, rule, box, [] { return std::string(kNoShift); });
        break;
    }
}

template <auto Point> void showHeatCoolAuto(FMain& w, RefreshRule& rule, Box box) {
    // Code 255 shows "NULL" and codes other than 0 to 3 show "ERROR", both through
    // heatCoolAutoText.
    if (const auto code = rule.select([&] { return valueOf<Point>(*w.m_DeviceModel()); }))
        write(w, rule, box, [&] { return std::string(display::heatCoolAutoText(*code)); });
}

template <auto Point> void showFanOnAuto(FMain& w, RefreshRule& rule, Box box) {
    // The point is passed on as a member pointer, so showTwoPosition reads the point itself.
    display::showTwoPosition(w, rule, box, display::kFanOnAutoTexts, Point);
}

template <auto Point> void showWhole(FMain& w, RefreshRule& rule, Box box) {
    // Whole number with no NULL cutoff: 12.4 shows "12".
    write(w, rule, box,
          [&] { return platform::runtime::formatNumber(valueOf<Point>(*w.m_DeviceModel()), "#0"); });
}

struct ValueRow {
    Box box;
    void (*show)(FMain&, RefreshRule&, Box);
};
// The row table is fixed at compile time. A `shown` name with no matching show function fails to
// compile.
constexpr ValueRow kValueRows[] = {
#define IO_BIT(...)
#define IO_VALUE(box, n, group, label, caption, design, point, shown)                                        \
    {form::io::box[n], show##shown<&VANTORXWSHP::point>},
#include "main_window/form/io_rows.def"
#undef IO_BIT
#undef IO_VALUE
};

} // namespace

void showAnalogPanel(FMain& w, RefreshRule& rule) {
    // Every row runs under the same rule, in io_rows.def order.
    for (const ValueRow& row : kValueRows)
        row.show(w, rule, row.box);
}

} // namespace main_window
