#pragma once
// The row of a table of box declarations (rows with a `name`) that declares
// a given box. Evaluated where the box is named in a constant expression, a
// box without a row stops the build.

#include <cstddef>
#include <string_view>

namespace main_window::form {

template <class Row, std::size_t N>
constexpr const Row& rowNamed(const Row (&rows)[N], std::string_view box) {
    for (const Row& row : rows)
        if (box == row.name)
            return row;
    throw "no row declares this box";
}

} // namespace main_window::form
