#pragma once
// What the Device Setup tab writes, free of the window: the device state's
// text and the number formats of its boxes.

#include <cstdint>
#include <string>

namespace main_window::setup_texts {

// "OnLine", "OffLine", ... for AppDevice.State; "Undefined" for any code
// without a text of its own.
std::string deviceStateText(std::int16_t state);

enum class Format {
    OneDecimal,        // "#0.0"
    RoundedOneDecimal, // rounded to one decimal (halves to even) first, then "#0.0"
    Whole,             // "#0"
};

std::string formatValue(double value, Format format);

} // namespace main_window::setup_texts
