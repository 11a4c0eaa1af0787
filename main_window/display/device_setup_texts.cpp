/*
 * Maps device state codes to texts by a linear table search, and formats values in one of three
 * number patterns.
 */
#include "main_window/display/device_setup_texts.h"

#include "platform/runtime/conversions.h"

namespace main_window::setup_texts {

namespace {
struct StateText {
    std::int16_t state;
    const char* text;
};
constexpr StateText kStateTexts[] = {
    {4, "OnLine"},          {6, "OffLine"},      {12, "Soft OffLine"},
    {3, "Applicationless"}, {2, "UnConfigured"}, {140, "Config Bypass"},
};
constexpr const char* kUndefined = "Undefined";
} // namespace

std::string deviceStateText(std::int16_t state) {
    for (const StateText& s : kStateTexts)
        if (s.state == state)
            return s.text;
    // A code missing from the table, such as 5, gives "Undefined".
    return kUndefined;
}

std::string formatValue(double value, Format format) {
    using platform::runtime::formatNumber;
    switch (format) {
    case Format::OneDecimal:
        return formatNumber(value, "#0.0");
    case Format::RoundedOneDecimal:
        // Rounded half to even first, so 2.25 gives "2.2" and 2.75 gives "2.8".
        return formatNumber(platform::runtime::roundHalfEven(value, 1), "#0.0");
    case Format::Whole:
        break;
    }
    return formatNumber(value, "#0");
}

} // namespace main_window::setup_texts
