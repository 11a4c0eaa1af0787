#pragma once
// A form's controls declared as data: one row per control, in design order,
// turned into controls by buildControls. A form file then reads as the
// window's design sheet instead of hundreds of add/Move calls.
//
// Rows use designated initialisers; a field left out keeps the control's
// design default. For a Line, left/top/width/height are its end points
// X1, Y1, X2, Y2. For shapes and lines, foreColor is the border colour.

#include "platform/ui/color.h"
#include "platform/ui/control.h"
#include "platform/ui/controls.h"

#include <span>

namespace platform::ui {

class Form;

// A colour field that leaves the control's default alone.
inline constexpr Color kDefaultColor = 0xFFFFFFFFu;

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    const char* name = "";
    int index = -1; // >= 0: element of the control array `name`
    // Where it sits: the named container (null: the form) and its array
    // index; on a tab container, the tab.
    const char* container = nullptr;
    int containerIndex = -1;
    int tab = -1;
    float left = 0, top = 0, width = 0, height = 0;
    // Caption (label, button, frame, menu) or Text (text and combo boxes).
    const char* text = nullptr;
    const char* toolTip = nullptr;
    Color foreColor = kDefaultColor;
    Color backColor = kDefaultColor;
    Color fillColor = kDefaultColor; // shapes
    bool visible = true;
    bool enabled = true;
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool transparent = false; // label BackStyle 0
    bool wordWrap = false;
    double fontSize = 0; // 0: the default font size
    bool bold = false;
    // Shapes: kind, fill style (-1 keep), back style (-1 keep), border style
    // (-1 keep); shapes and lines: border width in pixels (0 keep).
    Shape::Kind shape = Shape::Kind::Rectangle;
    int fillStyle = -1;
    int backStyle = -1;
    int borderStyle = -1;
    int borderWidth = 0;
    bool locked = false;    // text and combo boxes
    bool multiLine = false; // text boxes
    int maxLength = 0;      // text boxes
    // Combo and list boxes: items separated by '|'.
    const char* items = nullptr;
    const char* picture = nullptr; // picture boxes: a named image
    bool border = true;            // picture boxes
    int interval = 0;              // timers (ms)
    int tabs = 0;                  // tab containers: number of tabs
    const char* tag = nullptr;
    int tabIndex = -1; // focus order (-1 keep)
    bool tabStop = true;
    const char* parentMenu = nullptr; // menu entries: the menu they open from
    const char* fontName = nullptr;   // null: the default font
};

// Adds each row's control to the form, in order (a container must come
// before what it holds). Raises the toolkit's errors for a bad row (an
// unknown container, a duplicate control).
void buildControls(Form& form, std::span<const ControlSpec> rows);

} // namespace platform::ui
