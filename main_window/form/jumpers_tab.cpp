#include "main_window/form/jumpers_controls.h"
#include "main_window/form/main_form.h"
#include "main_window/form/panel_layout.h"
#include "main_window/form/shared_boxes.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

// The Configuration Jumpers tab: the hardware jumpers of both boards on the
// left, the sixteen software jumpers on the right. A row is the jumper's
// name, its box ("Shorted"/"Open") and what the setting means; two jumpers
// that decide one thing together share a label, joined by a line.

namespace main_window::form {

namespace {
using platform::ui::ControlKind;
using namespace layout;

constexpr int kTab = kTabJumpers;
constexpr Name kHardware{"Picture5", 0};
constexpr Name kSoftware{"Picture5", 1};

constexpr float kPanelTop = 645;
constexpr float kPanelWidth = 6270;
constexpr float kPanelHeight = 6960;
constexpr float kBoxWidth = 750;
// A jumper's name fills the room left of its box.
constexpr float kNameWidth = 330;
constexpr float kRowStep = 345;
constexpr float kExplanationLeft = 1335;
constexpr float kGroupLeft = 1455;
constexpr float kGroupLineX = 1380;
// Wide enough for "Not Used" and "Master (Future)" in the bold label font
// (the design's 840 cuts "Not Used" short by a pixel).
constexpr float kSoftwareLabelWidth = 2400;

// Every text of the tab is Arial.
constexpr const char* kFace = "Arial";
constexpr double kBoxFont = 8.25;
constexpr double kExplanationFont = 9.75;
constexpr double kTitleFont = 11.25;
constexpr double kHeadingFont = 12;

enum class Panel { Hardware, Software };

// One jumper: its row on its panel, its box, the lblJumper element naming
// it, the box's design text and tooltip (the bit it shows), its explanation
// label (index -1: none, the second row of a pair) and, on the first row of
// a pair, the Line1 element joining the pair's boxes.
struct JumperRow {
    Panel panel;
    int row;
    Name box;
    Name name;
    const char* jumper;
    const char* designText;
    const char* toolTip;
    Name label;
    const char* caption;
    int line;
};
constexpr JumperRow kRows[] = {
#define JUMPER(panel, n, name, jumper, design, point, bit, label, caption, shorted, open, role, line)        \
    {Panel::panel,                                                                                           \
     n,                                                                                                      \
     jumpers::txt##panel##Jumper[n],                                                                         \
     {"lblJumper", name},                                                                                    \
     jumper,                                                                                                 \
     design,                                                                                                 \
     #point ".Bit" #bit,                                                                                     \
     jumpers::lbl##panel##Jumper[label],                                                                     \
     caption,                                                                                                \
     line},
#include "main_window/form/jumpers_rows.def"
#undef JUMPER
};

float hardwareTop(int row) {
    if (row == 0)
        return 840;
    if (row < 8)
        return 1155 + (row - 1) * kRowStep;
    return 4005 + (row - 8) * kRowStep;
}
float softwareTop(int row) {
    return row < 15 ? 810 + row * kRowStep : 6000;
}

platform::ui::ControlSpec jumperName(Name name, Name p, float left, float top, const char* text) {
    auto row = caption(name, p, left, top + kCaptionDrop, kNameWidth, text);
    row.fontName = kFace;
    row.fontSize = kBoxFont;
    return row;
}
platform::ui::ControlSpec jumperBox(Name box, Name p, float left, float top, const char* designText,
                                    const char* toolTip) {
    auto row = displayBox(box, p, left, top, kBoxWidth, designText, toolTip);
    row.fontName = kFace;
    row.fontSize = kBoxFont;
    row.bold = true;
    return row;
}
platform::ui::ControlSpec explanation(Name label, Name p, float left, float top, float width,
                                      const char* text) {
    auto row = caption(label, p, left, top, width, text);
    row.fontName = kFace;
    row.fontSize = kExplanationFont;
    row.bold = true;
    return row;
}
platform::ui::ControlSpec panelTitle(Name title, Name p, const char* text) {
    auto row = titleBar(title, p, kPanelWidth, text, kTitleFont);
    row.fontName = kFace;
    return row;
}
platform::ui::ControlSpec heading(int index, float top, const char* text) {
    auto row = caption(shared::lblnvs[index], kHardware, 120, top, kPanelWidth - 240, text);
    row.height = 300;
    row.fontName = kFace;
    row.fontSize = kHeadingFont;
    row.bold = true;
    return row;
}

// The panel's jumpers, each its name and box on its row's line, then what
// `explain` adds beside the box.
template <class Explain>
void addJumpers(Rows& rows, Panel which, Name p, float nameLeft, float boxLeft, float (*topOf)(int),
                Explain explain) {
    for (const JumperRow& row : kRows) {
        if (row.panel != which)
            continue;
        const float top = topOf(row.row);
        rows.push_back(jumperName(row.name, p, nameLeft, top, row.jumper));
        rows.push_back(jumperBox(row.box, p, boxLeft, top, row.designText, row.toolTip));
        explain(row, top);
    }
}

void addHardwarePanel(Rows& rows) {
    rows.push_back(panel(kHardware, kTab, 390, kPanelTop, kPanelWidth, kPanelHeight));
    rows.push_back(panelTitle({"lblSubtitle", 16}, kHardware, "Hardware Jumpers"));
    rows.push_back(heading(28, 480, "Baseboard"));
    rows.push_back(heading(27, 3675, "Expansion Board"));
    addJumpers(rows, Panel::Hardware, kHardware, 195, 525, hardwareTop, [&](const JumperRow& row, float top) {
        if (row.label.index < 0)
            return;
        if (row.line < 0) {
            rows.push_back(explanation(row.label, kHardware, kExplanationLeft, top + kCaptionDrop,
                                       kPanelWidth - kExplanationLeft - 120, row.caption));
            return;
        }
        // A pair: the label between the two rows, a line down the right of both boxes.
        const float next = hardwareTop(row.row + 1);
        rows.push_back(explanation(row.label, kHardware, kGroupLeft, (top + next) / 2 + kCaptionDrop,
                                   kPanelWidth - kGroupLeft - 120, row.caption));
        rows.push_back(placed(ControlKind::Line, {"Line1", row.line}, kHardware, kGroupLineX, top,
                              kGroupLineX, next + kBoxHeight));
    });
}

void addSoftwarePanel(Rows& rows) {
    rows.push_back(panel(kSoftware, kTab, 7245, kPanelTop, kPanelWidth, kPanelHeight));
    rows.push_back(panelTitle({"lblSubtitle", 17}, kSoftware, "Software Jumpers"));
    addJumpers(rows, Panel::Software, kSoftware, 150, 510, softwareTop, [&](const JumperRow& row, float) {
        rows.push_back(explanation(row.label, kSoftware, kExplanationLeft, 855 + row.row * kRowStep,
                                   kSoftwareLabelWidth, row.caption));
    });
}

Rows jumperRows() {
    Rows rows;
    addHardwarePanel(rows);
    addSoftwarePanel(rows);
    return rows;
}
} // namespace

void buildJumpersTab(platform::ui::Form& form) {
    platform::ui::buildControls(form, jumperRows());
}

} // namespace main_window::form
