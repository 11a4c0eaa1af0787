#pragma once
// A control's font as the forms describe it.

#include <string>

namespace platform::ui {

struct Font {
    std::string Name = "MS Sans Serif";
    double Size = 8.25; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const Font&) const = default;
};

} // namespace platform::ui
