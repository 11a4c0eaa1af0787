#pragma once
// The pieces the data tabs are made of: a panel on a tab with its title bar,
// captions, display boxes (button face, read-only) and edit boxes (white).
// The tab files lay out their rows from tables and build them with these, so
// every panel of the Device Setup, Input/Output and Jumpers tabs looks alike.

#include "platform/ui/control_ref.h"
#include "platform/ui/control_rows.h"

#include <vector>

namespace main_window::form::layout {

// A control array element or a single control (index -1).
struct Name {
    const char* name;
    int index = -1;

    constexpr Name(const char* n, int i = -1) : name(n), index(i) {}
    // A control the window's code reaches through its handle.
    template <class T> constexpr Name(platform::ui::ControlRef<T> ref) : name(ref.name), index(ref.index) {}
};

// Twips shared by the panels.
inline constexpr float kTitleHeight = 300;
inline constexpr float kBoxHeight = 315;
inline constexpr float kCaptionHeight = 240;
// A caption sits this much lower than the box beside it, so their texts line up.
inline constexpr float kCaptionDrop = 45;

// The title bars: white on navy.
inline constexpr platform::ui::Color kTitleBack = platform::ui::rgb(0, 0, 128);
inline constexpr platform::ui::Color kTitleFore = platform::ui::kWhite;

using Rows = std::vector<platform::ui::ControlSpec>;

// A bordered panel on tab `tab` of tabData.
platform::ui::ControlSpec panel(Name panel, int tab, float left, float top, float width, float height);
// The title bar across the top of a panel of the given width.
platform::ui::ControlSpec titleBar(Name title, Name panel, float width, const char* text,
                                   double fontSize = 9.75);
// A plain caption inside a container.
platform::ui::ControlSpec caption(Name label, Name container, float left, float top, float width,
                                  const char* text);
// A box that only shows a device value.
platform::ui::ControlSpec displayBox(Name box, Name container, float left, float top, float width,
                                     const char* designText, const char* toolTip);
// A box the user edits.
platform::ui::ControlSpec editBox(Name box, Name container, float left, float top, float width,
                                  const char* toolTip);

} // namespace main_window::form::layout
