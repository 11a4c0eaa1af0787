/*
 * Formats numbers with a "NULL" cutoff, and picks heating or cooling from the unit state, falling
 * back to a binary input bit.
 */
#include "main_window/display/display_helpers.h"

#include "device/vantorx_wshp.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"

namespace main_window {

namespace {
constexpr const char* kNull = "NULL";
}

std::string FormatOrNull(double value, double limit, std::string_view pattern) {
    // The limit itself counts as null: 327.0 gives "NULL", while 326.9 gives "326.9".
    if (value >= limit)
        return kNull;
    return platform::runtime::formatNumber(value, pattern);
}

std::string FormatTemperature(double value) {
    return FormatOrNull(value, kTemperatureLimit, kTemperaturePattern);
}

std::int16_t HeatCoolState(std::uint8_t unitState, bool binaryInBit31) {
    switch (unitState) {
    case 4: // preparing to heat
    case 5: // heating
        return kHeating;
    case 6: // preparing to cool
    case 7: // cooling
    case 8: // preparing to dehumidify
    case 9: // dehumidifying
        return kCooling;
    default:
        // States 0 to 3 and those above 9 fall back to bit 31. Set gives kCooling and clear gives
        // kHeating; for example, state 2 with the bit clear heats.
        return binaryInBit31 ? kCooling : kHeating;
    }
}

std::int16_t HeatCoolState(const device::VANTORXWSHP& model) {
    using platform::runtime::checked;
    return HeatCoolState(checked(model.nvoKrnHPUnitStat()).Value(), checked(model.nvoBinaryIn()).Bit31());
}

} // namespace main_window
