#include "main_window/form/main_form.h"
#include "main_window/form/panel_layout.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

#include <span>

// The Input/Output tab: three panels side by side, "Binary Input Status",
// "Binary Output Status" and "Analog Input Status". Each lists its rows
// (a lbl_IO caption with its box to the right) under a "Baseboard" and an
// "Expansion Board" heading.

namespace main_window::form {

namespace {
using namespace layout;

constexpr int kTab = kTabInputOutput;

// One row: the box's index in its array, the lbl_IO caption beside it, the
// box's design text and tooltip (the point member it shows).
struct IoRow {
    int box;
    int label;
    const char* caption;
    const char* designText;
    const char* toolTip;
};

constexpr IoRow kBaseboardInputs[] = {
    {0, 0, "Comp #1 Low Pressure Switch", "---", "nvoBinaryIn.Bit8"},
    {1, 1, "Comp #1 High Pressure Switch", "---", "nvoBinaryIn.Bit9"},
    {2, 2, "Emergency Shutdown", "---", "nvoBinaryIn.Bit10"},
    {3, 3, "Occupancy", "---", "nvoBinaryIn.Bit11"},
    {4, 4, "Thermostat Heat Stage #3 (W3)", "---", "nvoBinaryIn.Bit12"},
    {5, 5, "Thermostat Fan (G)", "---", "nvoBinaryIn.Bit13"},
    {6, 6, "Thermostat Cool Stage #1 (Y1)", "---", "nvoBinaryIn.Bit14"},
    {7, 7, "Thermostat Cool Stage #2 (Y2)", "---", "nvoBinaryIn.Bit15"},
    {8, 8, "Thermostat Heat Stage #1 (W1)", "---", "nvoBinaryIn.Bit16"},
    {9, 9, "Thermostat Heat Stage #2 (W2)", "---", "nvoBinaryIn.Bit17"},
};
constexpr IoRow kExpansionInputs[] = {
    {10, 11, "Comp #2 Low Pressure Switch", "---", "nvoBinaryIn.Bit26"},
    {11, 12, "Comp #2 High Pressure Switch", "---", "nvoBinaryIn.Bit27"},
    {12, 13, "Dehumidification Request", "---", "nvoBinaryIn.Bit28"},
};

constexpr IoRow kBaseboardOutputs[] = {
    {0, 25, "Compressor #1", "---", "nvoBinaryOut.Bit0"},
    {1, 24, "Fan Main", "---", "nvoBinaryOut.Bit1"},
    {2, 23, "Comp #1 Reversing Valve", "---", "nvoBinaryOut.Bit2"},
    {3, 22, "Pump Request/Isolation Valve", "---", "nvoBinaryOut.Bit3"},
    {4, 21, "Thermostat Alarm", "---", "nvoBinaryOut.Bit4"},
    {5, 20, "Red LED Circuit #1", "N/A", "nvoBinaryOut.Bit5"},
    {6, 19, "Green LED Circuit #1", "N/A", "nvoBinaryOut.Bit6"},
    {7, 18, "Yellow LED Circuit #1", "N/A", "nvoBinaryOut.Bit7"},
    {8, 17, " Room Sensor Status LED (Flash=Off)", "---", "nvoBinaryOut.Bit8"},
};
constexpr IoRow kExpansionOutputs[] = {
    {9, 16, "Compressor #2", "---", "nvoBinaryOut.Bit9"},
    {10, 15, "Comp #2 Reversing Valve", "---", "nvoBinaryOut.Bit10"},
    {11, 14, "HGR / WSE", "---", "nvoBinaryOut.Bit11"},
    {12, 10, "Auxiliary Heat", "---", "nvoBinaryOut.Bit12"},
    {13, 26, "Red LED Circuit #2", "N/A", "nvoBinaryOut.Bit13"},
    {14, 27, "Green LED Circuit #2", "N/A", "nvoBinaryOut.Bit14"},
    {15, 28, "Yellow LED Circuit #2", "N/A", "nvoBinaryOut.Bit15"},
};

// The analog rows' captions continue lbl_IO after the binary ones. The
// leaving water temperature (row 10) stands with the baseboard rows.
constexpr IoRow kBaseboardAnalog[] = {
    {0, 29, "Discharge Air", "---", "nvoDischAirTemp"},
    {1, 30, "Condensate Overflow", "---", "nvoCondOverflow"},
    {2, 31, "Compressor #1 Suction Temp", "---", "nvoSuctionTemp1"},
    {3, 32, "Local Temperature", "---", "nvoLocalSpaceTmp"},
    {4, 33, "Local Setpoint", "---", "nvoSetpoint"},
    {5, 34, "Local Setpoint Shift", "---", "nvoSetptShift"},
    {6, 35, "Room Sensor Heat/Cool/Auto", "---", "nvoHeatCoolAuto"},
    {7, 36, "Room Sensor Fan On/Auto", "---", "nvoFanOnAuto"},
    {8, 37, "Brownout", "---", "nvoBrownout"},
    {10, 39, "Leaving Water Temperature", "---", "nvoLWT"},
};
constexpr IoRow kExpansionAnalog[] = {
    {9, 38, "Entering Water Temperature", "---", "nvoEWT"},
    {11, 40, "Compressor #2 Suction Temp", "---", "nvoSuctionTemp2"},
};

struct Group {
    int heading; // lblnvs index
    const char* caption;
    std::span<const IoRow> rows;
};

struct IoPanel {
    Name panel;
    int title; // lblSubtitle index
    const char* caption;
    const char* boxes; // the text box array
    Group baseboard;
    Group expansion;
};

const IoPanel kPanels[] = {
    {{"Picture21", 0},
     21,
     "Binary Input Status",
     "TxtBinaryIn",
     {119, "Baseboard", kBaseboardInputs},
     {116, "Expansion Board", kExpansionInputs}},
    {{"Picture26"},
     22,
     "Binary Output Status",
     "TxtBinaryOut",
     {118, "Baseboard", kBaseboardOutputs},
     {117, "Expansion Board", kExpansionOutputs}},
    {{"Picture27"},
     20,
     "Analog Input Status",
     "txtAnalogInput",
     {121, "Baseboard", kBaseboardAnalog},
     {120, "Expansion Board", kExpansionAnalog}},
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

// Heading, then its rows, one line each from `line` on.
void addGroup(Rows& rows, const IoPanel& p, const Group& g, int& line) {
    rows.push_back({.kind = platform::ui::ControlKind::Label,
                    .name = "lblnvs",
                    .index = g.heading,
                    .container = p.panel.name,
                    .containerIndex = p.panel.index,
                    .left = kCaptionLeft,
                    .top = kFirstLine + line * kLineStep + kCaptionDrop,
                    .width = kPanelWidth - 2 * kCaptionLeft,
                    .height = kCaptionHeight,
                    .text = g.caption,
                    .transparent = true,
                    .fontSize = 9.75,
                    .bold = true});
    ++line;
    for (const IoRow& r : g.rows) {
        const float top = kFirstLine + line * kLineStep;
        rows.push_back(caption({"lbl_IO", r.label}, p.panel, kCaptionLeft, top + kCaptionDrop, kCaptionWidth,
                               r.caption));
        rows.push_back(
            displayBox({p.boxes, r.box}, p.panel, kBoxLeft, top, kBoxWidth, r.designText, r.toolTip));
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
        addGroup(rows, p, p.baseboard, line);
        addGroup(rows, p, p.expansion, line);
        left += kPanelStep;
    }
    return rows;
}
} // namespace

void buildInputOutputTab(platform::ui::Form& form) {
    platform::ui::buildControls(form, inputOutputRows());
}

} // namespace main_window::form
