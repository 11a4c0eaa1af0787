/*
 * Turns values the device model holds into display answers. The number is shown only below the
 * limit, and the heat/cool state comes from the unit state when that is 4 or 5 (heating) or 6 to 9
 * (cooling). Any other state falls back to nvoBinaryIn's bit 31.
 */
#include "main_window/control/display_helpers.h"

#include "main_window/control/f_main.h"
#include "platform/runtime/conversions.h"

namespace main_window {

std::string FormatOrNull(double value, double limit, const std::string& pattern) {
    if (value >= limit)
        return "NULL";
    return platform::runtime::formatNumber(value, pattern);
}

std::int16_t HeatCoolState(FMain& window) {
    constexpr std::int16_t kHeating = 1;
    constexpr std::int16_t kCooling = 2;
    const auto model = window.m_DeviceModel();
    const auto state = [&] { return model->nvoKrnHPUnitStat()->Value(); };
    if (state() == 4 || state() == 5)
        return kHeating;
    if (state() == 6 || state() == 7 || state() == 8 || state() == 9)
        return kCooling;
    return model->nvoBinaryIn()->Bit31() ? kCooling : kHeating;
}

} // namespace main_window
