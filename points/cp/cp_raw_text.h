#pragma once
// Raw texts of the configuration properties: words split into bytes through
// the class's own HexToByte, and a raw text built byte by byte with a
// "vOut>" log line after each byte, as the property classes trace their raw
// writes.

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

// The raw text of bytes, logging logPrefix + "vOut>" + the text so far + "<"
// after each byte (the text then ends with the TAB that awaits the next one).
std::string tracedRawText(const std::vector<std::uint8_t>& bytes, const std::string& logPrefix);

} // namespace points::cp
