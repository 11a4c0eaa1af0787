#pragma once
// Format names every point class compares with. Names compare whole and
// exactly (letter case counts), except that "RAW", "Raw" and the empty name
// all mean raw text; the classes only ever set "RAW".

#include <algorithm>
#include <string>
#include <string_view>

namespace points {

inline constexpr const char* kRawFormatName = "RAW";

inline bool isRawFormatName(std::string_view name) {
    return name == "RAW" || name == "Raw" || name.empty();
}

// Whether name is one of the list's names (whole and exactly).
template <class Names> bool isOneOf(const Names& names, std::string_view name) {
    return std::ranges::any_of(names, [name](std::string_view listed) { return listed == name; });
}

} // namespace points
