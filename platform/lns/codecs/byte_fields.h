#pragma once
// Big-endian fields of a point's raw bytes (LonWorks data is most significant
// byte first, structure fields in declaration order without padding).

#include "platform/lns/codecs/value_codec.h"

#include <cstddef>
#include <cstdint>

namespace platform::lns::codecs {

inline std::uint16_t getU16(const Bytes& raw, std::size_t offset) {
    return static_cast<std::uint16_t>((raw.at(offset) << 8) | raw.at(offset + 1));
}

inline std::int16_t getS16(const Bytes& raw, std::size_t offset) {
    return static_cast<std::int16_t>(getU16(raw, offset));
}

// Stores the low 16 bits of value.
inline void putU16(Bytes& raw, std::size_t offset, std::int64_t value) {
    auto bits = static_cast<std::uint16_t>(value & 0xFFFF);
    raw.at(offset) = static_cast<std::uint8_t>(bits >> 8);
    raw.at(offset + 1) = static_cast<std::uint8_t>(bits & 0xFF);
}

} // namespace platform::lns::codecs
