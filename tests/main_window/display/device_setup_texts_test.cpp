/*
 * Checks the two pure text helpers of the Device Setup tab. deviceStateText turns a device state
 * code into its name, and formatValue renders a number in one of three formats.
 */
#include "main_window/display/device_setup_texts.h"

#include <gtest/gtest.h>

namespace {

using main_window::setup_texts::deviceStateText;
using main_window::setup_texts::Format;
using main_window::setup_texts::formatValue;

// Only six codes have names; a code next to them such as 5, and out-of-range codes such as -1 and
// 255, all give "Undefined".
TEST(DeviceSetupTexts, DeviceStateHasATextPerKnownCodeAndUndefinedOtherwise) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {4, "OnLine"},       {6, "OffLine"},         {12, "Soft OffLine"}, {3, "Applicationless"},
        {2, "UnConfigured"}, {140, "Config Bypass"}, {5, "Undefined"},     {0, "Undefined"},
        {-1, "Undefined"},   {255, "Undefined"},
    };
    for (const auto& [state, text] : cases)
        EXPECT_EQ(deviceStateText(state), text) << state;
}

// 0.25 shows as "0.2" when rounded first but as "0.3" in plain one-decimal. 0.75 gives "0.8" both
// ways, since 8 is even. Whole rounds halves away from zero: 12.5 gives "13".
TEST(DeviceSetupTexts, RoundedRowsRoundHalvesToEvenBeforeTheDisplayRoundsAwayFromZero) {
    struct Case {
        double value;
        Format format;
        const char* text;
    };
    const Case cases[] = {
        {0.25, Format::RoundedOneDecimal, "0.2"},
        {0.25, Format::OneDecimal, "0.3"},
        {0.75, Format::RoundedOneDecimal, "0.8"},
        {0.75, Format::OneDecimal, "0.8"},
        {72, Format::OneDecimal, "72.0"},
        {-3.26, Format::RoundedOneDecimal, "-3.3"},
        {117.4, Format::Whole, "117"},
        {12.5, Format::Whole, "13"},
        {0.04, Format::OneDecimal, "0.0"},
        {8573, Format::Whole, "8573"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, c.format), c.text) << c.value;
}

} // namespace
