#pragma once
// The texts the window shows for the device's codes: HVAC modes, unit
// states, occupancy, heat/cool/auto and switch values. The window never shows
// a bare code; each rule maps every possible value to one text, so none of
// these can fail. Pure: no window, no device.

#include <cstdint>
#include <string_view>

namespace main_window::display {

// HVAC mode (nviApplicMode, nvoUnitStatus.Mode): the whole table.
std::string_view hvacModeText(std::uint8_t code);
// The General tab's mode choice box: only the modes it offers.
std::string_view hvacModeChoiceText(std::uint8_t code);

// Unit state (nvoKrnHPUnitStat); it has no NULL code.
std::string_view unitStateText(std::uint8_t code);

// Occupancy, by where the code comes from. The sensor has only occupied and
// unoccupied; its error text differs in case between the two tabs.
enum class Occupancy { Schedule, ManualCommand, SensorStatusTab, SensorGeneralTab, Effective };
std::string_view occupancyText(Occupancy source, std::uint8_t code);

// nvoHeatCoolAuto.
std::string_view heatCoolAutoText(std::uint8_t code);

// A two-position switch: off (state 0, level 0) and on (state 1, level
// exactly 100) have texts of their own.
struct TwoPositionTexts {
    std::string_view off;
    std::string_view on;
};
inline constexpr TwoPositionTexts kHumidistatTexts{"False", "True"};
inline constexpr TwoPositionTexts kFanOnAutoTexts{"On", "Auto"};
std::string_view twoPositionText(const TwoPositionTexts& texts, std::int16_t state, double value);

// The same rule as its tests, in the order they are made: the first that
// holds gives its text, none holding gives twoPositionOtherText(). The
// refresh makes them one by one, so that a test it cannot make still leads
// to that test's text.
enum class TwoPositionTest { Off, On, Null };
inline constexpr TwoPositionTest kTwoPositionTests[] = {TwoPositionTest::Off, TwoPositionTest::On,
                                                        TwoPositionTest::Null};
bool twoPositionHolds(TwoPositionTest test, std::int16_t state, double value);
std::string_view twoPositionTestText(const TwoPositionTexts& texts, TwoPositionTest test);
std::string_view twoPositionOtherText();

// nvoPumpRequest from its state alone. The invalid state reads -1 from a
// formatted value and 255 from a raw one: both are "NULL", on every tab.
std::string_view pumpRequestText(std::int16_t state);

// nviComprEnable: flow is proven by state 1 with a level above 0. States
// other than 0, 1 and -1 give "Error" (flowStateHasText tells them apart).
std::string_view flowText(std::int16_t state, double value);
bool flowStateHasText(std::int16_t state);

} // namespace main_window::display
