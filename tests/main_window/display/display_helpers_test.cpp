/*
 * Checks the display helpers shared by the tabs. FormatOrNull shows "NULL" once a value reaches
 * its limit and otherwise formats the value with a display pattern; FormatTemperature gives the
 * same results for temperatures. HeatCoolState picks heating or cooling from the unit state and
 * bit 31 of the binary inputs, either passed in directly or read from a model.
 */
#include "device/vantorx_wshp.h"
#include "main_window/display/display_helpers.h"
#include "platform/runtime/platform_error.h"
#include "points/nv/snvt_state_64.h"
#include "points/nv/unvt_byte.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using main_window::FormatOrNull;
using main_window::HeatCoolState;
using main_window::kCooling;
using main_window::kHeating;

// The limit itself already gives NULL. 326.99 is below the limit and rounds up to "327.0", and
// -0.04 shows as "0.0" with no minus sign.
TEST(FormatOrNullTest, ShowsNullFromTheLimitUpAndTheFormattedValueBelow) {
    struct Case {
        double value;
        double limit;
        const char* pattern;
        const char* text;
    } cases[] = {
        {327, 327, "#0.0", "NULL"},     {327.67, 327, "#0.0", "NULL"}, {621.8, 327, "#0.0", "NULL"},
        {326.99, 327, "#0.0", "327.0"}, {-5, 327, "#0.0", "-5.0"},     {72.05, 327, "#0.0", "72.1"},
        {0.04, 327, "#0.0", "0.0"},     {-0.04, 327, "#0.0", "0.0"},   {72.5, 100, "#0", "73"},
        {100, 100, "#0", "NULL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatOrNull(c.value, c.limit, c.pattern), c.text) << c.value << " " << c.pattern;
    // 21.25 rounds half away from zero to "21.3".
    EXPECT_EQ(main_window::FormatTemperature(21.25), "21.3");
    EXPECT_EQ(main_window::FormatTemperature(327.67), "NULL");
}

// The limit is checked before the pattern is read, so 400, being above 327, returns NULL without
// the pattern "dd/mm" being parsed.
TEST(FormatOrNullTest, AnUnknownPatternRaisesOnlyWhenAValueIsFormatted) {
    EXPECT_THROW(FormatOrNull(1, 327, "dd/mm"), platform::runtime::PlatformError);
    EXPECT_EQ(FormatOrNull(400, 327, "dd/mm"), "NULL");
}

// States 4 and 5 are heating and 6 to 9 are cooling whatever bit 31 says. Any other state is
// cooling when bit 31 is set and heating when it is clear.
TEST(HeatCoolStateTest, UnitStateDecidesAndBit31SettlesTheRest) {
    struct Case {
        std::uint8_t state;
        bool bit31;
        std::int16_t expected;
    } cases[] = {
        {4, true, kHeating},  {5, true, kHeating},  {6, false, kCooling},  {7, false, kCooling},
        {8, false, kCooling}, {9, false, kCooling}, {9, true, kCooling},   {0, false, kHeating},
        {0, true, kCooling},  {3, true, kCooling},  {10, false, kHeating}, {255, true, kCooling},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeatCoolState(c.state, c.bit31), c.expected) << int(c.state) << " " << c.bit31;
}

// The model overload reads nvoKrnHPUnitStat and bit 31 of nvoBinaryIn at call time, so later
// setValue calls change its answer.
TEST(HeatCoolStateTest, ReadsTheModelsLastValues) {
    device::VANTORXWSHP model;
    model.nvoKrnHPUnitStat()->setValue(0);
    model.nvoBinaryIn()->setBit31(true);
    EXPECT_EQ(HeatCoolState(model), kCooling);
    model.nvoKrnHPUnitStat()->setValue(5);
    EXPECT_EQ(HeatCoolState(model), kHeating);

    // State 5 alone would decide heating, yet the call still throws without the binary input
    // point, so the overload reads that point on every call.
    model.setnvoBinaryIn(nullptr);
    EXPECT_THROW(HeatCoolState(model), platform::runtime::PlatformError);
}

} // namespace
