#include "platform/ui/color.h"

#include <array>

namespace platform::ui {

Color resolveColor(Color c) {
    if (!isSystemColor(c))
        return c & 0x00FFFFFFu;
    // A light scheme, as the classic desktop showed it.
    static const std::array<Color, 25> table = {
        rgb(200, 200, 200), // 0 scroll bars
        rgb(0, 128, 128),   // 1 desktop
        rgb(0, 0, 128),     // 2 active title bar
        rgb(128, 128, 128), // 3 inactive title bar
        rgb(240, 240, 240), // 4 menu bar
        rgb(255, 255, 255), // 5 window background
        rgb(100, 100, 100), // 6 window frame
        rgb(0, 0, 0),       // 7 menu text
        rgb(0, 0, 0),       // 8 window text
        rgb(255, 255, 255), // 9 active title bar text
        rgb(180, 180, 180), // 10 active border
        rgb(244, 247, 252), // 11 inactive border
        rgb(171, 171, 171), // 12 application workspace
        rgb(51, 153, 255),  // 13 highlight
        rgb(255, 255, 255), // 14 highlight text
        rgb(240, 240, 240), // 15 button face
        rgb(160, 160, 160), // 16 button shadow
        rgb(109, 109, 109), // 17 grey text
        rgb(0, 0, 0),       // 18 button text
        rgb(67, 78, 84),    // 19 inactive caption text
        rgb(255, 255, 255), // 20 button highlight
        rgb(105, 105, 105), // 21 3D dark shadow
        rgb(227, 227, 227), // 22 3D light
        rgb(0, 0, 0),       // 23 tooltip text
        rgb(255, 255, 225), // 24 tooltip background
    };
    auto index = c & 0xFFu;
    return index < table.size() ? table[index] : kBlack;
}

} // namespace platform::ui
