#pragma once
// Module state shared by the shell and the main window.

#include <cstdint>

namespace shell {

// Whole seconds left on the one-second countdown: StartShortTimer sets it,
// tmrShort's tick counts it down, waiting callers read it.
extern std::int32_t g_ShortTimerCount;

} // namespace shell
