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

// Where a control's position is drawn inside a container `extent` twips
// across, for a control `size` twips across: a position further out than a
// whole extent on either side stops there, still out of sight, and a NaN
// counts as far out. So a far-off or non-finite model value (an invalid
// temperature's mark) never reaches an integer conversion, while the model
// keeps the value it was given.
inline double drawnPosition(double twips, double extent, double size) {
    const double margin = kTwipsPerPixel;
    const double lo = -extent - size - margin, hi = 2 * extent + margin;
    if (!(twips > lo))
        return lo;
    return twips < hi ? twips : hi;
}

// A size as drawn: never negative, never beyond what a screen could hold.
inline double drawnSize(double twips) {
    constexpr double kMost = 1'000'000;
    if (!(twips > 0))
        return 0;
    return twips < kMost ? twips : kMost;
}

} // namespace platform::ui
