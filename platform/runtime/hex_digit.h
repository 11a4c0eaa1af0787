#pragma once
// Hexadecimal digits, read and written. The program reads them, in either
// case, from program IDs, registry texts, raw values and interface files, and
// writes them in upper case. Plain ASCII comparisons: the locale a window
// toolkit sets must not change what counts as a digit.

#include <string_view>

namespace platform::runtime {

// The value of one hexadecimal digit (0-9, a-f, A-F); -1 for any other
// character.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr bool isHexDigit(char c) {
    return hexDigitValue(c) >= 0;
}

// The byte two hexadecimal digits spell, high digit first; -1 when either is
// no digit.
constexpr int hexByteValue(char high, char low) {
    const int h = hexDigitValue(high), l = hexDigitValue(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

// True when text is not empty and every character is a hexadecimal digit.
constexpr bool isHexText(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!isHexDigit(c))
            return false;
    return true;
}

// The upper-case digit of the low four bits of value.
constexpr char hexDigitChar(unsigned value) {
    return "0123456789ABCDEF"[value & 0xFu];
}

} // namespace platform::runtime
