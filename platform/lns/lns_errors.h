#pragma once
// Error numbers and texts the object server raises. Every failure is a
// platform::runtime::PlatformError with source kLnsSource.

#include <cstdint>

namespace platform::lns {

inline constexpr const char* kLnsSource = "LcaObjectServer";

// A value read or write, Wink, Reset or synchronisation on a device that is
// not online (&H80044718).
inline constexpr std::int32_t kErrDeviceNotOnline = -2147203304;
// A collection does not hold the name, position or index asked for.
inline constexpr std::int32_t kErrItemNotFound = -2147203303;
// The object server, network or system is not open, or the object was deleted.
inline constexpr std::int32_t kErrNotOpen = -2147203302;
// A value or argument the object server refuses (value text, state, name in use).
inline constexpr std::int32_t kErrInvalidValue = -2147203301;
// A network database that cannot be read or written.
inline constexpr std::int32_t kErrDatabase = -2147203300;

} // namespace platform::lns
