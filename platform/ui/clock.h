#pragma once
// The clock lives in platform/runtime; the window toolkit's names for it stay.

#include "platform/runtime/clock.h"

namespace platform::ui {

using platform::runtime::Clock;
using platform::runtime::RealClock;
using platform::runtime::VirtualClock;

} // namespace platform::ui
