#pragma once
// Two helpers of the window that the display uses: the text of a temperature
// (or "NULL" from the limit up) and whether the unit heats or cools. Neither
// reads the device; both work on the values the device model holds.

#include <cstdint>
#include <string>

namespace main_window {

class FMain;

// "NULL" when value >= limit, else the value in the pattern ("#0.0").
std::string FormatOrNull(double value, double limit, const std::string& pattern);

// 1 heating, 2 cooling: from the unit state, else from nvoBinaryIn.Bit31.
std::int16_t HeatCoolState(FMain& window);

} // namespace main_window
