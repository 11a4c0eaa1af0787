#pragma once
// Splitting a value text into the fields between its delimiters.

#include <cstddef>
#include <string>
#include <vector>

namespace points::nv {

// The fields of text around the delimiters at the given 1-based positions
// (as points::findDelimiters gives them): the text before the first, the
// texts between neighbours and all the text after the last.
inline std::vector<std::string> fieldsAt(const std::string& text,
                                         const std::vector<std::size_t>& delimiters) {
    std::vector<std::string> fields;
    fields.reserve(delimiters.size() + 1);
    std::size_t start = 0;
    for (std::size_t position : delimiters) {
        fields.push_back(text.substr(start, position - 1 - start));
        start = position;
    }
    fields.push_back(text.substr(start));
    return fields;
}

} // namespace points::nv
