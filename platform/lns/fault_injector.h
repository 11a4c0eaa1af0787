#pragma once
// Fault injection and call record of the object server: one per object
// server, shared by every object below it (platform/runtime/fault_injector.h).

#include "platform/runtime/fault_injector.h"

namespace platform::lns {

using runtime::FaultInjector;
using runtime::Times;
using LnsCall = runtime::RecordedCall;

} // namespace platform::lns
