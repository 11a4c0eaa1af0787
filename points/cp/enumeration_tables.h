#pragma once
// The enumeration texts of the two enumeration properties, matched whole and
// with letter case counting.

#include "points/common/hvac_tables.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace points::cp {

// SCPThvacType: codes 0 to 9; any other text reads as 255.
inline constexpr std::array<std::string_view, 10> kHvacTypeTexts = {
    "HVT_GENERIC",   "HVT_FAN_COIL",   "HVT_VAV",      "HVT_HEAT_PUMP", "HVT_ROOFTOP",
    "HVT_UNIT_VENT", "HVT_CHILL_CEIL", "HVT_RADIATOR", "HVT_AHU",       "HVT_SELF_CONT",
};
inline constexpr std::uint8_t kHvacTypeUnknown = kUnknownCode;
// What a Value outside the table is written as.
inline constexpr std::uint8_t kHvacTypeHeatPump = 3;

constexpr std::uint8_t hvacTypeCode(std::string_view text) {
    return points::detail::codeOf(kHvacTypeTexts, text);
}

// UCPT_Boolean: any other text reads as 0 (false), any other code writes as
// "BOOL_FALSE".
inline constexpr std::string_view kBoolFalse = "BOOL_FALSE";
inline constexpr std::string_view kBoolTrue = "BOOL_TRUE";
inline constexpr std::string_view kBoolNul = "BOOL_NUL";
inline constexpr std::uint8_t kBoolNulCode = 255;

constexpr std::uint8_t booleanCode(std::string_view text) {
    if (text == kBoolTrue)
        return 1;
    if (text == kBoolNul)
        return kBoolNulCode;
    return 0;
}

constexpr std::string_view booleanText(std::uint8_t code) {
    if (code == 1)
        return kBoolTrue;
    if (code == kBoolNulCode)
        return kBoolNul;
    return kBoolFalse;
}

} // namespace points::cp
