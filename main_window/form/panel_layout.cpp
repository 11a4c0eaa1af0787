/*
 * Makes the ControlSpec rows the data tabs are built from, each by filling one
 * designated-initializer record with the control's kind, name and index, container, place, size
 * and look. Panels sit on tabData and are placed on a page by `tab`; every other row names its
 * container by name and index. The private box maker sets what all text boxes share, and
 * displayBox and editBox only recolour it. Fields left unnamed keep ControlSpec's defaults.
 */
#include "main_window/form/panel_layout.h"

#include "main_window/form/control_names.h"
#include "main_window/form/frame_controls.h"

namespace main_window::form::layout {

using platform::ui::ControlKind;
using platform::ui::ControlSpec;

namespace {

// Every text box is kBoxHeight tall and carries its text and tooltip; colours and locking are left
// to the two makers below.
ControlSpec box(Name b, Name container, float left, float top, float width, const char* text,
                const char* toolTip) {
    return {.kind = ControlKind::TextBox,
            .name = b.name,
            .index = b.index,
            .container = container.name,
            .containerIndex = container.index,
            .left = left,
            .top = top,
            .width = width,
            .height = kBoxHeight,
            .text = text,
            .toolTip = toolTip};
}
} // namespace

// The container is tabData itself, with no container index; `tab` picks the page the panel shows
// on.
ControlSpec panel(Name p, int tab, float left, float top, float width, float height) {
    return {.kind = ControlKind::PictureBox,
            .name = p.name,
            .index = p.index,
            .container = frame::tabData.name,
            .tab = tab,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

// Left and top are not set, so the bar keeps ControlSpec's default position and spans `width` at
// kTitleHeight.
ControlSpec titleBar(Name title, Name p, float width, const char* text, double fontSize) {
    return {.kind = ControlKind::Label,
            .name = title.name,
            .index = title.index,
            .container = p.name,
            .containerIndex = p.index,
            .width = width,
            .height = kTitleHeight,
            .text = text,
            .foreColor = kTitleFore,
            .backColor = kTitleBack,
            .alignment = platform::ui::Alignment::Center,
            .fontSize = fontSize,
            .bold = true};
}

// Transparent, so the panel shows through behind the text.
ControlSpec caption(Name label, Name container, float left, float top, float width, const char* text) {
    return {.kind = ControlKind::Label,
            .name = label.name,
            .index = label.index,
            .container = container.name,
            .containerIndex = container.index,
            .left = left,
            .top = top,
            .width = width,
            .height = kCaptionHeight,
            .text = text,
            .transparent = true};
}

ControlSpec displayBox(Name b, Name container, float left, float top, float width, const char* designText,
                       const char* toolTip) {
    ControlSpec row = box(b, container, left, top, width, designText, toolTip);
    row.foreColor = platform::ui::kButtonText;
    row.backColor = platform::ui::kButtonFace;
    // Read-only and skipped by the Tab key, since the box only shows a value.
    row.locked = true;
    row.tabStop = false;
    return row;
}

ControlSpec editBox(Name b, Name container, float left, float top, float width, const char* toolTip) {
    // Starts from kDesignText, not a caller's text; the white background marks the box as
    // editable.
    ControlSpec row = box(b, container, left, top, width, kDesignText, toolTip);
    row.foreColor = platform::ui::kWindowText;
    row.backColor = platform::ui::kWhite;
    return row;
}

} // namespace main_window::form::layout
