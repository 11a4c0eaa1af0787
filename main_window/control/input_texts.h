#pragma once
// Texts the input boxes share: the design placeholder, the display's text
// for an unset value, the decimal separators the user may type, and the two
// number formats the boxes show.

#include "main_window/form/control_names.h"
#include "platform/runtime/conversions.h"

#include <string>
#include <string_view>

namespace main_window {

// What every input box shows until the first refresh of its tab.
inline constexpr std::string_view kPlaceholder = form::kDesignText;
// What the display shows for a value the device does not hold.
inline constexpr std::string_view kNullText = "NULL";
// The Tag of an input box while the user is in it.
inline constexpr std::string_view kBusyTag = form::kBusyTag;

inline bool isPlaceholder(std::string_view text) {
    return text == kPlaceholder;
}

// The user may type a decimal comma ("72,5" is 72.5), as many keyboards
// offer one; the checks read numbers with a point only. A text that already
// holds a point keeps its commas, so nothing the user wrote with a point
// changes meaning.
inline std::string withDecimalPoint(std::string text) {
    if (text.find('.') != std::string::npos)
        return text;
    if (const auto comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    return text;
}

inline std::string oneDecimalText(double value) {
    return platform::runtime::formatNumber(value, "#0.0");
}
inline std::string wholeText(double value) {
    return platform::runtime::formatNumber(value, "#0");
}

} // namespace main_window
