#pragma once
// The standard run-time error numbers and texts that the program prints.

#include "platform/runtime/platform_error.h"

#include <cstdint>
#include <string>

namespace platform::runtime {

// Numbers used across the program.
inline constexpr std::int32_t kErrInvalidCall = 5;
inline constexpr std::int32_t kErrOverflow = 6;
inline constexpr std::int32_t kErrSubscript = 9;
inline constexpr std::int32_t kErrDivisionByZero = 11;
inline constexpr std::int32_t kErrTypeMismatch = 13;
inline constexpr std::int32_t kErrBadFileName = 52;
inline constexpr std::int32_t kErrFileNotFound = 53;
inline constexpr std::int32_t kErrPermissionDenied = 70;
inline constexpr std::int32_t kErrPathFileAccess = 75;
inline constexpr std::int32_t kErrPathNotFound = 76;
inline constexpr std::int32_t kErrObjectNotSet = 91;
inline constexpr std::int32_t kErrCantCreateObject = 429;
inline constexpr std::int32_t kErrNoSuchMember = 438;

// The program's own source text for the standard errors it raises.
inline constexpr const char* kRuntimeSource = "VANTORX_WSHP_TQ5M";

// The standard text of a run-time error number ("Overflow" for 6); an unknown
// number gives "Application-defined or object-defined error".
std::string standardErrorText(std::int32_t number);

// A PlatformError with the standard text of the number.
PlatformError standardError(std::int32_t number, const std::string& source = kRuntimeSource);

// Throws the standard error of the number.
[[noreturn]] void raiseStandard(std::int32_t number, const std::string& source = kRuntimeSource);

} // namespace platform::runtime
