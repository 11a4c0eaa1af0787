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

constexpr auto kBox = form::io::txtAnalogInput;
// The water temperatures count as missing only above this (327.0 itself shows).
constexpr double kWaterLimit = 327;
constexpr const char* kNull = "NULL";
constexpr const char* kNoShift = "0.0";

template <auto Point> double temperatureOf(const VANTORXWSHP& m) {
    return checked((m.*Point)()).Value();
}

// Rows that are one temperature through FormatTemperature.
struct TemperatureRow {
    int box;
    double (*value)(const VANTORXWSHP&);
};

// nvoCondOverflow.State.
std::string condensateText(std::int16_t state) {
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

void write(FMain& w, RefreshRule& rule, int box, auto&& text) {
    display::writeText(w, rule, kBox[box], text);
}

void temperature(FMain& w, RefreshRule& rule, const TemperatureRow& row) {
    write(w, rule, row.box, [&] { return FormatTemperature(row.value(*w.m_DeviceModel())); });
}

// Entering and leaving water: "NULL" only above the limit.
void waterTemperature(FMain& w, RefreshRule& rule, int box, double (*value)(const VANTORXWSHP&)) {
    if (rule.test([&] { return value(*w.m_DeviceModel()) > kWaterLimit; }))
        write(w, rule, box, [] { return std::string(kNull); });
    else
        write(w, rule, box,
              [&] { return platform::runtime::formatNumber(value(*w.m_DeviceModel()), "#0.0"); });
}

// The occupied shift of the way the unit is going: heating (4, 5), cooling
// (6, 7), else none.
void setpointShift(FMain& w, RefreshRule& rule) {
    const auto state = rule.select([&] { return checked(w.m_DeviceModel()->nvoKrnHPUnitStat()).Value(); });
    if (!state)
        return;
    auto shift = [&](double (points::nv::SNVT_temp_setpt::*member)() const) {
        return platform::runtime::formatNumber((checked(w.m_DeviceModel()->nvoSetptShift()).*member)(),
                                               "#0.0");
    };
    switch (*state) {
    case 4:
    case 5:
        write(w, rule, 5, [&] { return shift(&points::nv::SNVT_temp_setpt::occupied_heat); });
        break;
    case 6:
    case 7:
        write(w, rule, 5, [&] { return shift(&points::nv::SNVT_temp_setpt::occupied_cool); });
        break;
    default:
        write(w, rule, 5, [] { return std::string(kNoShift); });
        break;
    }
}

} // namespace

void showAnalogPanel(FMain& w, RefreshRule& rule) {
    temperature(w, rule, {0, temperatureOf<&VANTORXWSHP::nvoDischAirTemp>});
    if (const auto state = rule.select([&] { return checked(w.m_DeviceModel()->nvoCondOverflow()).State(); }))
        write(w, rule, 1, [&] { return condensateText(*state); });
    temperature(w, rule, {2, temperatureOf<&VANTORXWSHP::nvoSuctionTemp1>});
    temperature(w, rule, {3, temperatureOf<&VANTORXWSHP::nvoLocalSpaceTmp>});
    temperature(w, rule, {4, temperatureOf<&VANTORXWSHP::nvoSetpoint>});
    setpointShift(w, rule);
    if (const auto code = rule.select([&] { return checked(w.m_DeviceModel()->nvoHeatCoolAuto()).Value(); }))
        write(w, rule, 6, [&] { return std::string(display::heatCoolAutoText(*code)); });
    display::showTwoPosition(w, rule, kBox[7], display::kFanOnAutoTexts, &VANTORXWSHP::nvoFanOnAuto);
    write(w, rule, 8, [&] {
        return platform::runtime::formatNumber(checked(w.m_DeviceModel()->nvoBrownout()).Value(), "#0");
    });
    waterTemperature(w, rule, 9, temperatureOf<&VANTORXWSHP::nvoEWT>);
    waterTemperature(w, rule, 10, temperatureOf<&VANTORXWSHP::nvoLWT>);
    temperature(w, rule, {11, temperatureOf<&VANTORXWSHP::nvoSuctionTemp2>});
}

} // namespace main_window
