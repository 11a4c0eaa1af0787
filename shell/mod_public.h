#pragma once
// The log list and the one-second countdown, both on controls of fMain.

#include <cstdint>
#include <string>

namespace shell {

// Appends the line to fMain.lstLog (loading the window when needed), keeps
// the newest 500 lines and selects the one just added.
void AddLogEntry(const std::string& line);

// Starts (or restarts) the countdown of g_ShortTimerCount on fMain.tmrShort.
void StartShortTimer(std::int32_t seconds);

// The tick of tmrShort: stops the timer when the count is below 1, else
// counts down by one.
void ShortTimerTick();

} // namespace shell
