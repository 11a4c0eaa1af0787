#include "main_window/form/main_form.h"
#include "main_window/form/panel_layout.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

#include <array>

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

// Hardware rows 0-7 are baseboard JP1-JP8, rows 8-15 expansion board JP1-JP8.
// `label` is the explanation label of the row, or of the pair it opens
// (`pairs` set); -1 on the second row of a pair.
struct HardwareRow {
    const char* jumper;
    const char* toolTip;
    const char* designText;
    int label;
    const char* caption;
    bool pairs;
    int line; // Line1 index joining the pair
};
constexpr std::array<HardwareRow, 16> kHardwareRows{{
    {"JP1", "nvoBinaryIn.Bit0", "---", 0, "Normal / Test Operation", false, -1},
    {"JP2", "nvoBinaryIn.Bit1", " ---", 1, "Continuous / Cycling Fan", false, -1},
    {"JP3", "nvoBinaryIn.Bit2", " ---", 2, "Loop Fluid Selection", false, -1},
    {"JP4", "nvoBinaryIn.Bit3", " ---", 3, "Freeze Fault Protection", false, -1},
    {"JP5", "nvoBinaryIn.Bit4", " ---", 4, "Setpoint Adjust Range", false, -1},
    {"JP6", "nvoBinaryIn.Bit5", " ---", 5, "Thermostat / Room Sensor", false, -1},
    {"JP7", "nvoBinaryIn.Bit6", " ---", 6, "Compressor Availability", true, 2},
    {"JP8", "nvoBinaryIn.Bit7", " ---", -1, nullptr, false, -1},
    {"JP1", "nvoBinaryIn.Bit18", "---", 7, "Not Used", false, -1},
    {"JP2", "nvoBinaryIn.Bit19", " ---", 8, "Not Used", false, -1},
    {"JP3", "nvoBinaryIn.Bit20", " ---", 9, "Secondary Heating Options", true, 0},
    {"JP4", "nvoBinaryIn.Bit21", " ---", -1, nullptr, false, -1},
    {"JP5", "nvoBinaryIn.Bit22", " ---", 10, "Cooling / Dehumidification Options", true, 1},
    {"JP6", "nvoBinaryIn.Bit23", " ---", -1, nullptr, false, -1},
    {"JP7", "nvoBinaryIn.Bit24", " ---", 11, "Not Used", false, -1},
    {"JP8", "nvoBinaryIn.Bit25", " ---", 12, "Lead Compressor Option", false, -1},
}};

// Software row n is jumper J(n+1); its name label is lblJumper(31 - n).
struct SoftwareRow {
    const char* jumper;
    const char* toolTip;
};
constexpr std::array<SoftwareRow, 16> kSoftwareRows{{
    {"J1", "nciSoftJumpers.Bit0"},
    {"J2", "nciSoftJumpers.Bit1"},
    {"J3", "nciSoftJumpers.Bit2"},
    {"J4", "nciSoftJumpers.Bit3"},
    {"J5", "nciSoftJumpers.Bit4"},
    {"J6", "nciSoftJumpers.Bit5"},
    {"J7", "nciSoftJumpers.Bit6"},
    {"J8", "nciSoftJumpers.Bit7"},
    {"J9", "nciSoftJumpers.Bit8"},
    {"J10", "nciSoftJumpers.Bit9"},
    {"J11", "nciSoftJumpers.Bit10"},
    {"J12", "nciSoftJumpers.Bit11"},
    {"J13", "nciSoftJumpers.Bit12"},
    {"J14", "nciSoftJumpers.Bit13"},
    {"J15", "nciSoftJumpers.Bit14"},
    {"J16", "nciSoftJumpers.Bit15"},
}};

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

platform::ui::ControlSpec jumperName(int index, Name p, float left, float top, const char* text) {
    auto row = caption({"lblJumper", index}, p, left, top + kCaptionDrop, kNameWidth, text);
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
    auto row = caption({"lblnvs", index}, kHardware, 120, top, kPanelWidth - 240, text);
    row.height = 300;
    row.fontName = kFace;
    row.fontSize = kHeadingFont;
    row.bold = true;
    return row;
}

void addHardwarePanel(Rows& rows) {
    rows.push_back(panel(kHardware, kTab, 390, kPanelTop, kPanelWidth, kPanelHeight));
    rows.push_back(panelTitle({"lblSubtitle", 16}, kHardware, "Hardware Jumpers"));
    rows.push_back(heading(28, 480, "Baseboard"));
    rows.push_back(heading(27, 3675, "Expansion Board"));
    for (int r = 0; r < static_cast<int>(kHardwareRows.size()); ++r) {
        const HardwareRow& row = kHardwareRows[r];
        const float top = hardwareTop(r);
        rows.push_back(jumperName(r, kHardware, 195, top, row.jumper));
        rows.push_back(jumperBox({"txtHardwareJumper", r}, kHardware, 525, top, row.designText, row.toolTip));
        if (row.label < 0)
            continue;
        if (!row.pairs) {
            rows.push_back(explanation({"lblHardwareJumper", row.label}, kHardware, kExplanationLeft,
                                       top + kCaptionDrop, kPanelWidth - kExplanationLeft - 120,
                                       row.caption));
            continue;
        }
        // A pair: the label between the two rows, a line down the right of both boxes.
        const float next = hardwareTop(r + 1);
        rows.push_back(explanation({"lblHardwareJumper", row.label}, kHardware, kGroupLeft,
                                   (top + next) / 2 + kCaptionDrop, kPanelWidth - kGroupLeft - 120,
                                   row.caption));
        rows.push_back({.kind = ControlKind::Line,
                        .name = "Line1",
                        .index = row.line,
                        .container = kHardware.name,
                        .containerIndex = kHardware.index,
                        .left = kGroupLineX,
                        .top = top,
                        .width = kGroupLineX,
                        .height = next + kBoxHeight});
    }
}

void addSoftwarePanel(Rows& rows) {
    rows.push_back(panel(kSoftware, kTab, 7245, kPanelTop, kPanelWidth, kPanelHeight));
    rows.push_back(panelTitle({"lblSubtitle", 17}, kSoftware, "Software Jumpers"));
    for (int r = 0; r < static_cast<int>(kSoftwareRows.size()); ++r) {
        const SoftwareRow& row = kSoftwareRows[r];
        const float top = softwareTop(r);
        rows.push_back(jumperName(31 - r, kSoftware, 150, top, row.jumper));
        rows.push_back(jumperBox({"txtSoftwareJumper", r}, kSoftware, 510, top, "---", row.toolTip));
        rows.push_back(explanation({"lblSoftwareJumper", r}, kSoftware, kExplanationLeft, 855 + r * kRowStep,
                                   kSoftwareLabelWidth, r == 0 ? "Master (Future)" : "Not Used"));
    }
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
