#pragma once
// Text that came from outside the program (a file, a stored value, a command
// line) is shown in a message once, in double quotes, shortened, with every
// control character escaped: a message must never carry a terminal's escape
// sequence or repeat a megabyte of somebody else's bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::runtime {

// How many characters of outside text a message shows.
inline constexpr std::size_t kOutsideTextLimit = 60;

// `text` in double quotes. Control characters (C0, DEL, C1), the backslash,
// the double quote and bytes that are no valid UTF-8 are escaped ("\n", "\t",
// "\r", "\\", "\"", "\xNN"); valid UTF-8 letters stay as they are. A text of
// more than `limit` characters is cut there and followed by "..." and its
// length in bytes, after the closing quote.
std::string quoteOutsideText(std::string_view text, std::size_t limit = kOutsideTextLimit);

} // namespace platform::runtime
