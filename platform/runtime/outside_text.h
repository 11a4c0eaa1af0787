#pragma once
// Text from outside the program (file contents, stored strings, what a user
// typed) shown inside a message: quoted once, shortened, with control
// characters escaped, so a hostile or huge text can neither drive the
// terminal nor flood the output.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::runtime {

// "\"text\"": control bytes and the backslash and quote as C escapes (\n,
// \t, \x1b ...); longer than maxLength bytes: the first maxLength followed
// by "..." and the full length ("... (480000 bytes)").
std::string quoteOutsideText(std::string_view text, std::size_t maxLength = 80);

} // namespace platform::runtime
