#pragma once
// The colours of the Status drawing's overlays: the design gives each its
// first colour and the refresh recolours them with the same set.

#include "platform/ui/color.h"

namespace main_window::form {

inline constexpr platform::ui::Color kRunningGreen = platform::ui::rgb(0, 255, 0);
inline constexpr platform::ui::Color kHotRed = platform::ui::rgb(255, 0, 0);
inline constexpr platform::ui::Color kColdBlue = platform::ui::rgb(0, 0, 255);
inline constexpr platform::ui::Color kDigitWhite = platform::ui::kWhite;
inline constexpr platform::ui::Color kDigitBlack = platform::ui::kBlack;

} // namespace main_window::form
