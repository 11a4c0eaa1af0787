#pragma once
// Positions and sizes of the toolkit are twips (1/1440 inch); the screen is
// taken at 96 dpi, so one pixel is 15 twips.

#include <cmath>

namespace platform::ui {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline constexpr float pixelsToTwips(int pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

} // namespace platform::ui
