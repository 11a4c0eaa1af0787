#pragma once
// Text helpers and display names.

#include <cstdint>
#include <string>

namespace shell {

// The text before the first separator; the rest (after exactly one character
// at the separator, blanks trimmed) goes to rest. Not found: the whole text,
// and an empty rest. text and rest may be the same variable.
std::string SplitAt(std::string text, const std::string& separator, std::string& rest);

// "&H1F", "0x1f" and "1F" read alike. Error 5 for a character that is no
// hexadecimal digit, error 6 beyond 7FFFFFFF.
std::int32_t HexToLong(std::string text);

// The value's hexadecimal digits (two's complement for a negative value),
// zero-padded or cut on the left to exactly width characters.
std::string LongToHex(std::int32_t value, std::int16_t width);

// The display name of an LNS object type id, or "Custom ID = " and the id.
std::string ObjectTypeName(std::int16_t id);

// The display name of a plug-in command id, or "Custom command " and the id.
std::string CommandName(std::int32_t id);

} // namespace shell
