#include "main_window/form/io_controls.h"
#include "main_window/form/main_form.h"
#include "main_window/form/panel_layout.h"
#include "main_window/form/shared_boxes.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

#include <string_view>

// The Input/Output tab: three panels side by side, "Binary Input Status",
// "Binary Output Status" and "Analog Input Status". Each lists its rows
// (a lbl_IO caption with its box to the right) under a "Baseboard" and an
// "Expansion Board" heading.

namespace main_window::form {

namespace {
using namespace layout;

constexpr int kTab = kTabInputOutput;

enum class Group { Baseboard, Expansion };

// One row: the box, the group it stands under, the lbl_IO caption beside
// it, its design text and tooltip (the point, and bit, it shows).
struct IoRow {
    Name box;
    Group group;
    int label;
    const char* caption;
    const char* designText;
    const char* toolTip;
};

constexpr IoRow kRows[] = {
#define IO_BIT(box, n, group, label, caption, design, point, bit, ...)                                       \
    {io::box[n], Group::group, label, caption, design, #point ".Bit" #bit},
#define IO_VALUE(box, n, group, label, caption, design, point, shown)                                        \
    {io::box[n], Group::group, label, caption, design, #point},
#include "main_window/form/io_rows.def"
#undef IO_BIT
#undef IO_VALUE
};

struct Heading {
    int label; // lblnvs index
    const char* caption;
};

struct IoPanel {
    Name panel;
    int title; // lblSubtitle index
    const char* caption;
    platform::ui::ControlArrayRef<platform::ui::TextBox> boxes;
    Heading baseboard;
    Heading expansion;
};

constexpr IoPanel kPanels[] = {
    {{"Picture21", 0},
     21,
     "Binary Input Status",
     io::TxtBinaryIn,
     {119, "Baseboard"},
     {116, "Expansion Board"}},
    {{"Picture26"},
     22,
     "Binary Output Status",
     io::TxtBinaryOut,
     {118, "Baseboard"},
     {117, "Expansion Board"}},
    {{"Picture27"},
     20,
     "Analog Input Status",
     io::txtAnalogInput,
     {121, "Baseboard"},
     {120, "Expansion Board"}},
};

constexpr float kPanelLeft = 180;
constexpr float kPanelStep = 4980;
constexpr float kPanelTop = 480;
constexpr float kPanelWidth = 4860;
constexpr float kPanelHeight = 7080;
constexpr float kFirstLine = 420;
constexpr float kLineStep = 360;
constexpr float kCaptionLeft = 120;
constexpr float kCaptionWidth = 3300;
constexpr float kBoxLeft = 3480;
constexpr float kBoxWidth = 1200;

// Heading, then the panel's rows of the group, one line each from `line` on.
void addGroup(Rows& rows, const IoPanel& p, Group group, const Heading& h, int& line) {
    rows.push_back({.kind = platform::ui::ControlKind::Label,
                    .name = shared::lblnvs.name,
                    .index = h.label,
                    .container = p.panel.name,
                    .containerIndex = p.panel.index,
                    .left = kCaptionLeft,
                    .top = kFirstLine + line * kLineStep + kCaptionDrop,
                    .width = kPanelWidth - 2 * kCaptionLeft,
                    .height = kCaptionHeight,
                    .text = h.caption,
                    .transparent = true,
                    .fontSize = 9.75,
                    .bold = true});
    ++line;
    for (const IoRow& r : kRows) {
        if (r.group != group || std::string_view(r.box.name) != p.boxes.name)
            continue;
        const float top = kFirstLine + line * kLineStep;
        rows.push_back(caption(io::lbl_IO[r.label], p.panel, kCaptionLeft, top + kCaptionDrop, kCaptionWidth,
                               r.caption));
        rows.push_back(displayBox(r.box, p.panel, kBoxLeft, top, kBoxWidth, r.designText, r.toolTip));
        ++line;
    }
}

Rows inputOutputRows() {
    Rows rows;
    float left = kPanelLeft;
    for (const IoPanel& p : kPanels) {
        rows.push_back(panel(p.panel, kTab, left, kPanelTop, kPanelWidth, kPanelHeight));
        rows.push_back(titleBar({"lblSubtitle", p.title}, p.panel, kPanelWidth, p.caption));
        int line = 0;
        addGroup(rows, p, Group::Baseboard, p.baseboard, line);
        addGroup(rows, p, Group::Expansion, p.expansion, line);
        left += kPanelStep;
    }
    return rows;
}
} // namespace

void buildInputOutputTab(platform::ui::Form& form) {
    platform::ui::buildControls(form, inputOutputRows());
}

} // namespace main_window::form
