#pragma once
// A command combo box's list: each item's text and what it writes, and the
// '|'-separated item list the design gives the box, made from the same list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace main_window::form {

// A list item and what it writes: the code (a switch state, an enumeration
// byte, a Boolean) and, for switches, the level in percent.
struct ComboChoice {
    std::string_view text;
    std::int16_t code = 0;
    double level = 0;
};

// The null state of a switch and the null value of an enumeration byte.
inline constexpr std::int16_t kSwitchNull = -1;
inline constexpr std::int16_t kByteNull = 255;

namespace detail {
template <const auto& choices> constexpr std::size_t itemListSize() {
    std::size_t size = 0; // each text and a separator, the last one the terminator
    for (const ComboChoice& choice : choices)
        size += choice.text.size() + 1;
    return size;
}
} // namespace detail

// "Auto|Heating|...": the items of a list, as the design takes them.
template <const auto& choices>
inline constexpr auto kItemList = [] {
    std::array<char, detail::itemListSize<choices>()> list{};
    std::size_t at = 0;
    for (const ComboChoice& choice : choices) {
        if (at != 0)
            list[at++] = '|';
        for (const char c : choice.text)
            list[at++] = c;
    }
    return list;
}();

} // namespace main_window::form
