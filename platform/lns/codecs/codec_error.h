#pragma once
// One place that refuses a value text, so every codec names the text alike.

#include <string>
#include <string_view>

namespace platform::lns::codecs {

// Throws PlatformError kErrValueText: "Value text \"<text>\" refused: <why>",
// the text shown once, shortened and escaped.
[[noreturn]] void refuseText(std::string_view text, std::string_view why);

} // namespace platform::lns::codecs
