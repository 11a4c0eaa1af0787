#pragma once
// The program file's version information.

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

inline constexpr const char* kProductName = "VANTORX_WSHP\u2122 - TQ5M Device Plug-In";
inline constexpr const char* kFileDescription = "Configures the selected QuorvixIII Water Source Heat Pump";
inline constexpr std::int16_t kVersionMajor = 1;
inline constexpr std::int16_t kVersionMinor = 1;

// One field of the version information: what it is and what it says.
struct VersionField {
    const char* label;
    std::string text;
};

// Every field the program file carries, in the order `--version` prints them:
// product name, file description, version, comments, internal name, company
// name, trademarks and the self-registration mark.
std::vector<VersionField> VersionFields();

} // namespace shell
