#pragma once
// Raw words of the configuration properties, split into bytes through the
// class's own HexToByte. The traced raw text the property classes write is
// points::tracedRawText.

#include "points/common/raw_text.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace points::cp {

// ValueToBytes: value rounded half to even must fit a 16-bit field of kind
// (Overflow otherwise, so nothing is sent for a value the field cannot hold);
// its four hexadecimal digits give hi and lo through hexToByte.
template <class HexToByteFn>
void valueToBytes(double value, WordKind kind, HexToByteFn&& hexToByte, std::uint8_t& hi, std::uint8_t& lo) {
    const auto [high, low] = splitWord(value, kind);
    char hex[5];
    std::snprintf(hex, sizeof hex, "%02X%02X", high, low);
    hi = hexToByte(std::string(hex, 2));
    lo = hexToByte(std::string(hex + 2, 2));
}

} // namespace points::cp
