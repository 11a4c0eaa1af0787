#pragma once
// Big-endian fields of a point's raw bytes (LonWorks data is most significant
// byte first, structure fields in declaration order without padding).

#include "platform/lns/codecs/value_codec.h"
#include "platform/runtime/word16.h"

#include <cstddef>
#include <cstdint>

namespace platform::lns::codecs {

inline std::uint16_t getU16(const Bytes& raw, std::size_t offset) {
    return runtime::unsignedWord(raw.at(offset), raw.at(offset + 1));
}

inline std::int16_t getS16(const Bytes& raw, std::size_t offset) {
    return runtime::signedWord(raw.at(offset), raw.at(offset + 1));
}

// Stores the low 16 bits of value.
inline void putU16(Bytes& raw, std::size_t offset, std::int64_t value) {
    const auto [high, low] = runtime::wordBytes(value);
    raw.at(offset) = high;
    raw.at(offset + 1) = low;
}

} // namespace platform::lns::codecs
