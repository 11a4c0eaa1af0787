#pragma once
// The HVAC mode and occupancy code tables shared by every point that carries
// one of these enumerations (SNVT_hvac_mode, SNVT_hvac_status, SNVT_occupancy,
// SNVT_tod_event), and the type library's ehvac_t. Texts match whole and with
// letter case counting; anything else reads as 255, and a code outside a table
// writes as its null text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace points {

// Public to automation clients; the text table also knows 15 to 17.
enum ehvac_t : std::uint8_t {
    HVAC_AUTO = 0,
    HVAC_HEAT = 1,
    HVAC_MRNG_WRMUP = 2,
    HVAC_COOL = 3,
    HVAC_NIGHT_PURGE = 4,
    HVAC_PRE_COOL = 5,
    HVAC_OFF = 6,
    HVAC_TEST = 7,
    HVAC_EMERG_HEAT = 8,
    HVAC_FAN_ONLY = 9,
    HVAC_FREE_COOL = 10,
    HVAC_ICE = 11,
    HVAC_MAX_HEAT = 12,
    HVAC_ECONOMY = 13,
    HVAC_DEHUMID = 14,
    HVAC_NUL = 255,
};

inline constexpr std::uint8_t kUnknownCode = 255;

inline constexpr std::array<std::string_view, 18> kHvacModeTexts = {
    "HVAC_AUTO",      "HVAC_HEAT",       "HVAC_MRNG_WRMUP",  "HVAC_COOL",       "HVAC_NIGHT_PURGE",
    "HVAC_PRE_COOL",  "HVAC_OFF",        "HVAC_TEST",        "HVAC_EMERG_HEAT", "HVAC_FAN_ONLY",
    "HVAC_FREE_COOL", "HVAC_ICE",        "HVAC_MAX_HEAT",    "HVAC_ECONOMY",    "HVAC_DEHUMID",
    "HVAC_CALIBRATE", "HVAC_EMERG_COOL", "HVAC_EMERG_STEAM",
};
inline constexpr std::string_view kHvacNulText = "HVAC_NUL";

inline constexpr std::array<std::string_view, 4> kOccupancyTexts = {
    "OC_OCCUPIED",
    "OC_UNOCCUPIED",
    "OC_BYPASS",
    "OC_STANDBY",
};
inline constexpr std::string_view kOccupancyNulText = "OC_NUL";

namespace detail {
template <std::size_t N>
constexpr std::uint8_t codeOf(const std::array<std::string_view, N>& table, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == text)
            return static_cast<std::uint8_t>(i);
    return kUnknownCode;
}
template <std::size_t N>
constexpr std::string_view textOf(const std::array<std::string_view, N>& table, std::string_view nul,
                                  std::uint8_t code) {
    return code < N ? table[code] : nul;
}
} // namespace detail

// The code of an HVAC mode text; 255 for any text not in the table.
constexpr std::uint8_t hvacModeCode(std::string_view text) {
    return detail::codeOf(kHvacModeTexts, text);
}
// The text of an HVAC mode code; "HVAC_NUL" for any code not in the table.
constexpr std::string_view hvacModeText(std::uint8_t code) {
    return detail::textOf(kHvacModeTexts, kHvacNulText, code);
}

// The code of an occupancy text; 255 for any text not in the table.
constexpr std::uint8_t occupancyCode(std::string_view text) {
    return detail::codeOf(kOccupancyTexts, text);
}
// The text of an occupancy code; "OC_NUL" for any code not in the table.
constexpr std::string_view occupancyText(std::uint8_t code) {
    return detail::textOf(kOccupancyTexts, kOccupancyNulText, code);
}

} // namespace points
