#pragma once
// Two helpers the display fills its tabs with. Neither reads the device:
// they work on the values the device model kept from its last read.

#include <cstdint>
#include <string>
#include <string_view>

namespace device {
class VANTORXWSHP;
}

namespace main_window {

// What the display passes for temperatures: the points' invalid value
// (327.67) and everything from 327 up shows as "NULL".
inline constexpr double kTemperatureLimit = 327;
inline constexpr std::string_view kTemperaturePattern = "#0.0";

// "NULL" when value >= limit, else the value in the display pattern
// ("#0", "#0.0" ...; an unknown pattern raises 5).
std::string FormatOrNull(double value, double limit, std::string_view pattern);

// FormatOrNull with the temperature limit and pattern.
std::string FormatTemperature(double value);

inline constexpr std::int16_t kHeating = 1;
inline constexpr std::int16_t kCooling = 2;

// Heating or cooling from the unit state byte: 4 and 5 heat, 6 to 9 (cool,
// dehumidify) cool; any other state cools when bit 31 of the binary inputs
// is set.
std::int16_t HeatCoolState(std::uint8_t unitState, bool binaryInBit31);

// The same from nvoKrnHPUnitStat and nvoBinaryIn of the model's last read;
// a missing point raises 91.
std::int16_t HeatCoolState(const device::VANTORXWSHP& model);

} // namespace main_window
