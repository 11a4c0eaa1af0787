#pragma once
// LimitValue: the range clamp of every numeric input box. Out-of-range input
// is not refused: it becomes the limit it crossed, and a message says so.
// Temperature limits are given in Fahrenheit and follow the device's unit.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace main_window {

class FMain;

// The kind of a range: plain (the point's own unit), an absolute
// temperature, or a temperature difference.
inline constexpr std::int16_t kPlainRange = 0;
inline constexpr std::int16_t kAbsoluteTemperature = 1;
inline constexpr std::int16_t kTemperatureDifference = 2;

struct Limits {
    double maximum = 0;
    double minimum = 0;
};

// The limits in the device's unit: Fahrenheit limits of kinds 1 and 2 turned
// into Celsius when si is true; every other kind keeps them as given.
Limits effectiveLimits(std::int16_t kind, double maximum, double minimum, bool si);

// The value inside the limits and the message for each limit it crossed
// (above the maximum first, then below the minimum), in the order shown.
struct Clamped {
    double value = 0;
    std::vector<std::string> messages;
};
Clamped clampToLimits(double value, const Limits& limits);

// The clamp with its messages shown: the leading number of text (0 without
// one; an exponent beyond range reads as the largest double of its sign),
// held to the limits of kind. si is asked only for kinds 1 and 2.
double LimitValue(const std::string& text, std::int16_t kind, double maximum, double minimum,
                  const std::function<bool()>& si);

// As above, with the unit of the device's space temperature.
double LimitValue(FMain& window, const std::string& text, std::int16_t kind, double maximum, double minimum);

} // namespace main_window
