#pragma once
// A 16-bit word as the network sends it: most significant byte first. The
// same two bytes read as unsigned (counts, times) or as signed two's
// complement (temperatures, percentages); both readers stand here side by
// side so that no caller spells the sign handling out again.

#include <cstdint>
#include <utility>

namespace platform::runtime {

constexpr std::uint16_t unsignedWord(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint16_t>(high << 8 | low);
}

constexpr std::int16_t signedWord(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::int16_t>(unsignedWord(high, low));
}

// The low 16 bits of value as high and low byte; a negative value gives its
// two's complement, so either reader above gives the value back when it fits.
constexpr std::pair<std::uint8_t, std::uint8_t> wordBytes(std::int64_t value) {
    const auto word = static_cast<std::uint16_t>(value & 0xFFFF);
    return {static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word & 0xFF)};
}

} // namespace platform::runtime
