#pragma once
// The input boxes that set one point each outside the configuration table
// and the setpoints: bypass time, location, the three network timing
// properties, and the remote setpoint, space temperature and setpoint offset.

#include "platform/ui/control_ref.h"
#include "platform/ui/controls.h"

#include <cstddef>
#include <span>

namespace main_window {

class FMain;

struct OtherInput {
    // The single box, or the first element of the array the row covers (0
    // to 2: the two Status pictures and the General tab; 3: the Device Setup
    // tab) up to lastIndex (-1 for a single box).
    platform::ui::ControlRef<platform::ui::TextBox> box;
    int lastIndex;
    bool number; // a number (else free text)
    void (*validate)(FMain& window, int index);
};

std::span<const OtherInput> otherInputs();

// The null values of a temperature input: Celsius, and what the Fahrenheit
// presentation takes for it.
inline constexpr double kNullCelsius = 327.67;
inline constexpr double kNullFahrenheit = 621.802;

// The location text ends in its terminator on the device: 30 bytes of text.
inline constexpr std::size_t kLocationBytes = 30;

} // namespace main_window
