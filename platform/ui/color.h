#pragma once
// Colours as the toolkit stores them: either an RGB value (0x00BBGGRR) or a
// system colour, marked by the high bit and carrying the system colour index.

#include <cstdint>

namespace platform::ui {

using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr Color systemColor(int index) {
    return 0x80000000u | static_cast<Color>(index & 0xFF);
}
constexpr bool isSystemColor(Color c) {
    return (c & 0x80000000u) != 0;
}

constexpr int redOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// The system colours the program names.
inline constexpr Color kWindowBackground = systemColor(5);
inline constexpr Color kWindowText = systemColor(8);
inline constexpr Color kButtonFace = systemColor(15);
inline constexpr Color kButtonText = systemColor(18);

inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);

// The RGB value a colour stands for now (system colours from a fixed light
// scheme; an unknown index gives black).
Color resolveColor(Color c);

} // namespace platform::ui
