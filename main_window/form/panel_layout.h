#pragma once
// The pieces the data tabs are made of: a panel on a tab with its title bar,
// captions, display boxes (button face, read-only) and edit boxes (white).
// Every tab lays out its rows from tables and builds them with these, so
// every panel looks alike; the General tab draws its captions and boxes in a
// look of its own (Look), on the same makers.

#include "main_window/form/control_names.h"
#include "main_window/form/frame_controls.h"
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

// How a tab draws its captions and boxes; the data tabs' look by default.
struct Look {
    float boxHeight = kBoxHeight;
    float captionHeight = kCaptionHeight;
    bool transparentCaptions = true;
    platform::ui::Color editText = platform::ui::kWindowText;
    // Whether the Tab key stops at a display box.
    bool displayTabStop = false;
};
inline constexpr Look kDataTabLook{};

using Rows = std::vector<platform::ui::ControlSpec>;

// A control of the given kind at its place in a container.
constexpr platform::ui::ControlSpec placed(platform::ui::ControlKind kind, Name control, Name container,
                                           float left, float top, float width, float height) {
    return {.kind = kind,
            .name = control.name,
            .index = control.index,
            .container = container.name,
            .containerIndex = container.index,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

// A bordered panel on tab `tab` of tabData.
constexpr platform::ui::ControlSpec panel(Name p, int tab, float left, float top, float width, float height) {
    platform::ui::ControlSpec row =
        placed(platform::ui::ControlKind::PictureBox, p, frame::tabData.name, left, top, width, height);
    row.tab = tab;
    return row;
}

// The title bar across the top of a panel of the given width.
constexpr platform::ui::ControlSpec titleBar(Name title, Name p, float width, const char* text,
                                             double fontSize = 9.75) {
    platform::ui::ControlSpec row =
        placed(platform::ui::ControlKind::Label, title, p, 0, 0, width, kTitleHeight);
    row.text = text;
    row.foreColor = kTitleFore;
    row.backColor = kTitleBack;
    row.alignment = platform::ui::Alignment::Center;
    row.fontSize = fontSize;
    row.bold = true;
    return row;
}

// A plain caption inside a container.
constexpr platform::ui::ControlSpec caption(Name label, Name container, float left, float top, float width,
                                            const char* text, const Look& look = kDataTabLook) {
    platform::ui::ControlSpec row =
        placed(platform::ui::ControlKind::Label, label, container, left, top, width, look.captionHeight);
    row.text = text;
    row.transparent = look.transparentCaptions;
    return row;
}

namespace detail {
// A text box of the look's height; the makers below colour it.
constexpr platform::ui::ControlSpec textBox(Name box, Name container, float left, float top, float width,
                                            const char* text, const char* toolTip, const Look& look) {
    platform::ui::ControlSpec row =
        placed(platform::ui::ControlKind::TextBox, box, container, left, top, width, look.boxHeight);
    row.text = text;
    row.toolTip = toolTip;
    return row;
}
} // namespace detail

// A box that only shows a device value.
constexpr platform::ui::ControlSpec displayBox(Name box, Name container, float left, float top, float width,
                                               const char* designText, const char* toolTip,
                                               const Look& look = kDataTabLook) {
    platform::ui::ControlSpec row =
        detail::textBox(box, container, left, top, width, designText, toolTip, look);
    row.foreColor = platform::ui::kButtonText;
    row.backColor = platform::ui::kButtonFace;
    row.locked = true;
    row.tabStop = look.displayTabStop;
    return row;
}

// A box the user edits.
constexpr platform::ui::ControlSpec editBox(Name box, Name container, float left, float top, float width,
                                            const char* toolTip, const Look& look = kDataTabLook) {
    platform::ui::ControlSpec row =
        detail::textBox(box, container, left, top, width, kDesignText, toolTip, look);
    row.foreColor = look.editText;
    row.backColor = platform::ui::kWhite;
    return row;
}

} // namespace main_window::form::layout
