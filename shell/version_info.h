#pragma once
// The program file's version information.

#include <cstdint>

namespace shell {

inline constexpr const char* kProductName = "VANTORX_WSHP\u2122 - TQ5M Device Plug-In";
inline constexpr const char* kFileDescription = "Configures the selected QuorvixIII Water Source Heat Pump";
inline constexpr std::int16_t kVersionMajor = 1;
inline constexpr std::int16_t kVersionMinor = 1;

} // namespace shell
