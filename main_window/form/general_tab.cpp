// The General tab: the unit's commands (combo boxes), its reported state
// (display boxes), the temperature control panel with the six occupancy
// setpoints, and the setpoint graph.
//
// Boxes that show a value also shown on the Status tab are element 2 of the
// shared control arrays (elements 0 and 1 sit on the Status pictures). Labels
// beside the boxes are elements of lblnvs (this tab: 80 and 300 up), panel
// titles of lblSubtitle (300 + the panel's index).

#include "main_window/form/frame_controls.h"
#include "main_window/form/general_combos.h"
#include "main_window/form/general_controls.h"
#include "main_window/form/main_form.h"
#include "main_window/form/named_rows.h"
#include "main_window/form/panel_layout.h"
#include "main_window/form/point_box_tips.h"
#include "main_window/form/shared_boxes.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

namespace main_window::form {

namespace {
using layout::Name;
using platform::ui::Alignment;
using platform::ui::ComboBox;
using platform::ui::ControlKind;
using platform::ui::ControlRef;
using platform::ui::ControlSpec;
using platform::ui::kButtonText;
using platform::ui::kWhite;
using platform::ui::kWindowText;
using platform::ui::rgb;

constexpr const char* kTabData = frame::tabData.name;
constexpr const char* kPanels = general::Picture2.name;
constexpr int kGeneralIndex = kGeneralElement;

// Panel geometry: a title line, then rows of label and box.
constexpr float kTitleTop = 60;
constexpr float kFirstRowTop = 420;
constexpr float kRowPitch = 390;
constexpr float kLabelLeft = 120;
constexpr float kLabelHeight = 255;
constexpr float kLabelDrop = 30; // a label's text sits level with its box's text
constexpr float kBoxHeight = 285;
constexpr float kComboHeight = 315;

// The tab's captions and boxes: lower boxes and taller, opaque captions than
// the data tabs', and every box in button text (the Tab key stops at the
// display boxes too).
constexpr layout::Look kGeneralLook{.boxHeight = kBoxHeight,
                                    .captionHeight = kLabelHeight,
                                    .transparentCaptions = false,
                                    .editText = kButtonText,
                                    .displayTabStop = true};

constexpr float rowTop(int row) {
    return kFirstRowTop + row * kRowPitch;
}

// A panel's columns: where the labels end and the boxes start.
struct Columns {
    float labelWidth;
    float boxLeft;
    float boxWidth;
};
constexpr Columns kLeftColumns{2300, 2520, 2160};
constexpr Columns kMiddleColumns{2300, 2520, 1920};
constexpr Columns kRightColumns{2100, 2280, 3030};

// Where a control stands: a panel of one of the two panel arrays.
struct Place {
    const char* panel;
    int panelIndex;
    Columns columns;
};
constexpr Place kEnableDisable{kPanels, 0, kLeftColumns};
constexpr Place kOccupancy{kPanels, 1, kLeftColumns};
constexpr Place kSpaceTemperature{kPanels, 2, kLeftColumns};
constexpr Place kDehumidification{kPanels, 3, kLeftColumns};
constexpr Place kTemperatureControl{kPanels, 4, kMiddleColumns};
constexpr Place kUnitStatus{kPanels, 5, kRightColumns};
constexpr Place kOtherTemperatures{kPanels, 7, kRightColumns};
constexpr Place kRequestForFlow{kPanels, 8, kMiddleColumns};
constexpr Place kEnergySavings{kPanels, 10, kMiddleColumns};
constexpr Place kAlarms{"Picture1", 16, kRightColumns};

constexpr Name panelOf(Place at) {
    return {at.panel, at.panelIndex};
}

constexpr ControlSpec panel(Place at, float left, float top, float width, int rows) {
    return layout::panel(panelOf(at), kTabGeneral, left, top, width, rowTop(rows) + 90);
}

constexpr ControlSpec title(Place at, float width, const char* text) {
    ControlSpec row = layout::placed(ControlKind::Label, {"lblSubtitle", 300 + at.panelIndex}, panelOf(at),
                                     kLabelLeft, kTitleTop, width - 2 * kLabelLeft, kLabelHeight);
    row.text = text;
    row.bold = true;
    return row;
}

// A caption, level with a box whose top is `top`.
constexpr ControlSpec caption(Place at, Name label, float left, float top, float width, const char* text) {
    return layout::caption(label, panelOf(at), left, top + kLabelDrop, width, text, kGeneralLook);
}

// A caption of the tab's lblnvs array.
constexpr ControlSpec label(Place at, int index, float left, float top, float width, const char* text) {
    return caption(at, shared::lblnvs[index], left, top, width, text);
}

// The label of a row, left of its box.
constexpr ControlSpec rowLabel(Place at, int index, int row, const char* text) {
    return label(at, index, kLabelLeft, rowTop(row), at.columns.labelWidth, text);
}

// The tooltip of a box of point_boxes.def on this tab.
constexpr const char* tipOf(Name box) {
    return pointBoxTips(box.name).general;
}

// A box that only shows a device value; without a tooltip, one of
// point_boxes.def.
constexpr ControlSpec display(Place at, Name box, float left, float top, float width,
                              const char* toolTip = nullptr, const char* designText = kDesignText) {
    return layout::displayBox(box, panelOf(at), left, top, width, designText, toolTip ? toolTip : tipOf(box),
                              kGeneralLook);
}

constexpr ControlSpec displayRow(Place at, Name box, int row) {
    return display(at, box, at.columns.boxLeft, rowTop(row), at.columns.boxWidth);
}

// A box the user edits (the input side hangs its handlers on it through its
// handle).
constexpr ControlSpec edit(Place at, Name box, float left, float top, float width, const char* toolTip) {
    return layout::editBox(box, panelOf(at), left, top, width, toolTip, kGeneralLook);
}

constexpr ControlSpec editRow(Place at, Name box, int row) {
    return edit(at, box, at.columns.boxLeft, rowTop(row), at.columns.boxWidth, tipOf(box));
}

// A command combo box: editable drop-down, its list items separated by '|'.
constexpr ControlSpec combo(Place at, const char* name, float left, float top, float width, const char* items,
                            const char* toolTip) {
    ControlSpec row =
        layout::placed(ControlKind::ComboBox, name, panelOf(at), left, top, width, kComboHeight);
    row.text = kDesignText;
    row.toolTip = toolTip;
    row.foreColor = kButtonText;
    row.backColor = kWhite;
    row.items = items;
    return row;
}

// The command combo boxes as general_combos.def declares them.
enum class ComboLayout { LabelLeft, LabelRight };
struct CommandCombo {
    const char* name;
    Place at;
    int row;
    ComboLayout layout;
    int label;
    const char* caption;
    const char* toolTip;
    const char* items;
};
constexpr CommandCombo kCommandCombos[] = {
#define GENERAL_COMBO(box, panel, row, layout, label, caption, point, note, write, ...)                      \
    {general::box.name,                                                                                      \
     k##panel,                                                                                               \
     row,                                                                                                    \
     ComboLayout::layout,                                                                                    \
     label,                                                                                                  \
     caption,                                                                                                \
     #point note,                                                                                            \
     kItemList<general::choices::box>.data()},
#include "main_window/form/general_combos.def"
#undef GENERAL_COMBO
};

// A box missing from the declarations stops the build here.
constexpr const CommandCombo& commandCombo(ControlRef<ComboBox> box) {
    return rowNamed(kCommandCombos, box.name);
}

// A box of the LabelRight layout stands at the panel's left edge, its
// caption right of it.
constexpr float kLeftComboWidth = 1200;
constexpr float kRightCaptionLeft = 1440, kRightCaptionWidth = 1160;

constexpr ControlSpec commandBox(ControlRef<ComboBox> box) {
    const CommandCombo& c = commandCombo(box);
    if (c.layout == ComboLayout::LabelRight)
        return combo(c.at, c.name, kLabelLeft, rowTop(c.row), kLeftComboWidth, c.items, c.toolTip);
    return combo(c.at, c.name, c.at.columns.boxLeft, rowTop(c.row), c.at.columns.boxWidth, c.items,
                 c.toolTip);
}

constexpr ControlSpec commandLabel(ControlRef<ComboBox> box) {
    const CommandCombo& c = commandCombo(box);
    if (c.layout == ComboLayout::LabelRight)
        return label(c.at, c.label, kRightCaptionLeft, rowTop(c.row), kRightCaptionWidth, c.caption);
    return rowLabel(c.at, c.label, c.row, c.caption);
}

// The three panel columns of the tab and the gap between panels.
constexpr float kPanelTop = 480;
constexpr float kPanelGap = 120;
constexpr float kLeftX = 120, kLeftWidth = 4800;
constexpr float kMiddleX = 5040, kMiddleWidth = 4650;
constexpr float kRightX = 9810, kRightWidth = 5430;

constexpr float below(const ControlSpec& above) {
    return above.top + above.height + kPanelGap;
}

// Panels, in the order they stack in their column.
constexpr ControlSpec kEnableDisablePanel = panel(kEnableDisable, kLeftX, kPanelTop, kLeftWidth, 4);
constexpr ControlSpec kOccupancyPanel = panel(kOccupancy, kLeftX, below(kEnableDisablePanel), kLeftWidth, 5);
constexpr ControlSpec kSpaceTemperaturePanel =
    panel(kSpaceTemperature, kLeftX, below(kOccupancyPanel), kLeftWidth, 3);
constexpr ControlSpec kDehumidificationPanel =
    panel(kDehumidification, kLeftX, below(kSpaceTemperaturePanel), kLeftWidth, 2);

// Temperature Control: three rows, the two range frames, the setpoint grid
// (a header line, cooling and heating), the effective setpoint.
constexpr float kFrameHeight = 720;
constexpr float kFrameGap = 60;
constexpr float kLongRangeTop = rowTop(3);
constexpr float kShortRangeTop = kLongRangeTop + kFrameHeight + kFrameGap;
constexpr float kGridHeaderTop = kShortRangeTop + kFrameHeight + kFrameGap;
constexpr float kCoolingRowTop = kGridHeaderTop + 300;
constexpr float kHeatingRowTop = kCoolingRowTop + kRowPitch;
constexpr float kEffectiveRowTop = kHeatingRowTop + kRowPitch;
constexpr float kGridLeft = 1320, kGridPitch = 1080, kGridBoxWidth = 960;
constexpr float kInFrameLabelTop = 330;
constexpr float kInFrameLeft = kLabelLeft - 60;

constexpr ControlSpec kTemperatureControlPanel =
    layout::panel(panelOf(kTemperatureControl), kTabGeneral, kMiddleX, kPanelTop, kMiddleWidth,
                  kEffectiveRowTop + kBoxHeight + 180);
constexpr ControlSpec kRequestForFlowPanel =
    panel(kRequestForFlow, kMiddleX, below(kTemperatureControlPanel), kMiddleWidth, 2);
constexpr ControlSpec kEnergySavingsPanel =
    panel(kEnergySavings, kMiddleX, below(kRequestForFlowPanel), kMiddleWidth, 2);

constexpr ControlSpec kUnitStatusPanel = panel(kUnitStatus, kRightX, kPanelTop, kRightWidth, 2);
constexpr ControlSpec kAlarmsPanel = panel(kAlarms, kRightX, below(kUnitStatusPanel), kRightWidth, 2);
constexpr float kClearFaultsWidth = 1095;
constexpr ControlSpec kOtherTemperaturesPanel =
    panel(kOtherTemperatures, kRightX, below(kAlarmsPanel), kRightWidth, 5);

constexpr ControlSpec frame(const char* name, float top, const char* caption) {
    ControlSpec row = layout::placed(ControlKind::Frame, name, panelOf(kTemperatureControl), kInFrameLeft,
                                     top, kMiddleWidth - 2 * kInFrameLeft, kFrameHeight);
    row.text = caption;
    return row;
}

// A label or box inside one of the two range frames.
constexpr Place inFrame(const char* name) {
    return {name, -1, kMiddleColumns};
}

constexpr ControlSpec gridLabel(int index, int column, const char* text) {
    ControlSpec row =
        layout::placed(ControlKind::Label, shared::lblnvs[index], panelOf(kTemperatureControl),
                       kGridLeft + column * kGridPitch, kGridHeaderTop, kGridBoxWidth, kLabelHeight);
    row.text = text;
    row.alignment = Alignment::Center;
    return row;
}

constexpr ControlSpec setpointBox(Name box, int column, float top) {
    return edit(kTemperatureControl, box, kGridLeft + column * kGridPitch, top, kGridBoxWidth, tipOf(box));
}

// The setpoint graph: a scale from ScaleMax (top) to ScaleMin (bottom), the
// five marks with their labels, and the reference setpoint's circle.
constexpr const char* kGraph = general::picSetpointGraph.name;
constexpr float kRightOfScaleLabels = 2055; // right edge of the labels left of the scale
constexpr float kLeftOfScaleLabels = 2505;  // left edge of the labels right of it
constexpr double kGraphFontSize = 6.75;
constexpr auto kCoolBlue = rgb(0, 0, 255);
constexpr auto kHeatRed = rgb(192, 0, 0);
constexpr auto kSpaceGreen = rgb(0, 128, 0);

constexpr ControlSpec graphLine(const char* name, int index, float x1, float y, float x2,
                                platform::ui::Color color, int width) {
    return {.kind = ControlKind::Line,
            .name = name,
            .index = index,
            .container = kGraph,
            .left = x1,
            .top = y,
            .width = x2,
            .height = y,
            .foreColor = color,
            .borderWidth = width};
}

constexpr ControlSpec scaleCaption(const char* name, float left, float top, const char* text) {
    return {.kind = ControlKind::Label,
            .name = name,
            .container = kGraph,
            .left = left,
            .top = top,
            .text = text,
            .foreColor = kButtonText,
            .autoSize = true,
            .transparent = true};
}

// A mark's label; a right-aligned one keeps its right edge as its text changes.
constexpr ControlSpec markLabel(int index, Alignment alignment, float top, platform::ui::Color color,
                                const char* text, const char* toolTip) {
    constexpr float designWidth = 150;
    const float left = alignment == Alignment::Right ? kRightOfScaleLabels - designWidth : kLeftOfScaleLabels;
    return {.kind = ControlKind::Label,
            .name = general::lblnvoSP.name,
            .index = index,
            .container = kGraph,
            .left = left,
            .top = top,
            .width = designWidth,
            .height = 180,
            .text = text,
            .toolTip = toolTip,
            .foreColor = color,
            .alignment = alignment,
            .autoSize = true,
            .transparent = true,
            .fontSize = kGraphFontSize,
            .fontName = "Arial"};
}

constexpr ControlSpec kGeneralTab[] = {
    // Enable/Disable
    kEnableDisablePanel,
    title(kEnableDisable, kLeftWidth, "Enable/Disable"),
    commandLabel(general::cbonviApplicMode),
    commandBox(general::cbonviApplicMode),
    rowLabel(kEnableDisable, 301, 1, "Heat/Cool/Auto"),
    displayRow(kEnableDisable, shared::txtnvoHeatCoolAuto[kGeneralIndex], 1),
    rowLabel(kEnableDisable, 302, 2, "Local Fan On/Auto"),
    displayRow(kEnableDisable, shared::txtnvoFanOnAuto[kGeneralIndex], 2),
    commandLabel(general::cbonviFanOnAuto),
    commandBox(general::cbonviFanOnAuto),

    // Occupancy
    kOccupancyPanel,
    title(kOccupancy, kLeftWidth, "Occupancy"),
    commandLabel(general::cbonviOccSchedule),
    commandBox(general::cbonviOccSchedule),
    commandLabel(general::cbonviOccManCmd),
    commandBox(general::cbonviOccManCmd),
    rowLabel(kOccupancy, 306, 2, "Schedule Ovrrd Time"),
    editRow(kOccupancy, shared::txtnciByPassTime[kGeneralIndex], 2),
    commandLabel(general::cbonviOccSensor),
    commandBox(general::cbonviOccSensor),
    rowLabel(kOccupancy, 308, 4, "Effective Occupancy"),
    displayRow(kOccupancy, shared::txtnvoEffectOccup[kGeneralIndex], 4),

    // Space Temperature
    kSpaceTemperaturePanel,
    title(kSpaceTemperature, kLeftWidth, "Space Temperature"),
    rowLabel(kSpaceTemperature, 309, 0, "Local Temp"),
    displayRow(kSpaceTemperature, shared::txtnvoLocalSpaceTemp[kGeneralIndex], 0),
    rowLabel(kSpaceTemperature, 310, 1, "Effective Temp"),
    displayRow(kSpaceTemperature, shared::txtnvoSpaceTemp[kGeneralIndex], 1),
    rowLabel(kSpaceTemperature, 311, 2, "Remote Temp"),
    editRow(kSpaceTemperature, shared::txtnviSpaceTemp[kGeneralIndex], 2),

    // Dehumidification
    kDehumidificationPanel,
    title(kDehumidification, kLeftWidth, "Dehumidification"),
    rowLabel(kDehumidification, 312, 0, "Local Humidistat"),
    displayRow(kDehumidification, general::txtnvoHumidistat_gen, 0),
    commandLabel(general::cbonviHumidistat),
    commandBox(general::cbonviHumidistat),

    // Temperature Control: the setpoint source, the six occupancy setpoints
    kTemperatureControlPanel,
    title(kTemperatureControl, kMiddleWidth, "Temperature Control"),
    commandLabel(general::cbonciLocSptEnable),
    commandBox(general::cbonciLocSptEnable),
    caption(kTemperatureControl, shared::lblnviSetpoint[kGeneralIndex], kLabelLeft, rowTop(1),
            kMiddleColumns.labelWidth, "Remote Setpoint"),
    editRow(kTemperatureControl, shared::txtnviSetpoint[kGeneralIndex], 1),
    caption(kTemperatureControl, shared::lblnviSetptOffset[kGeneralIndex], kLabelLeft, rowTop(2),
            kMiddleColumns.labelWidth, "Remote Setpoint Offset"),
    editRow(kTemperatureControl, shared::txtnviSetptOffset[kGeneralIndex], 2),
    frame(general::fraLongRange.name, kLongRangeTop, "Long Range (55 to 95 F or 12 to 35 C)"),
    caption(inFrame(general::fraLongRange.name), shared::lblLongRange[kGeneralIndex],
            kLabelLeft - kInFrameLeft, kInFrameLabelTop, kMiddleColumns.labelWidth - 60, "Local Setpoint"),
    display(inFrame(general::fraLongRange.name), shared::txtnvoSetpoint[kGeneralIndex],
            kMiddleColumns.boxLeft - kInFrameLeft, kInFrameLabelTop, kMiddleColumns.boxWidth),
    frame(general::fraShortRange.name, kShortRangeTop, "Short Range (+/-5 F or +/-2.78 C)"),
    caption(inFrame(general::fraShortRange.name), shared::lblShortRange[kGeneralIndex],
            kLabelLeft - kInFrameLeft, kInFrameLabelTop, kMiddleColumns.labelWidth - 60,
            "Local Setpoint Shift"),
    // Design text "0": shown until the first refresh of the tab writes it.
    display(inFrame(general::fraShortRange.name), shared::txtnvosetptShift[kGeneralIndex],
            kMiddleColumns.boxLeft - kInFrameLeft, kInFrameLabelTop, kMiddleColumns.boxWidth, "nvoSetptShift",
            "0"),
    gridLabel(315, 0, "Occ"),
    gridLabel(316, 1, "Unocc"),
    gridLabel(317, 2, "Stby"),
    label(kTemperatureControl, 318, kLabelLeft, kCoolingRowTop, 1100, "Cooling"),
    setpointBox(shared::txtOccClgSpt[kGeneralIndex], 0, kCoolingRowTop),
    setpointBox(shared::txtUnOccClgSpt[kGeneralIndex], 1, kCoolingRowTop),
    setpointBox(shared::txtStbyClgSpt[kGeneralIndex], 2, kCoolingRowTop),
    label(kTemperatureControl, 319, kLabelLeft, kHeatingRowTop, 1100, "Heating"),
    setpointBox(shared::txtOccHtgSpt[kGeneralIndex], 0, kHeatingRowTop),
    setpointBox(shared::txtUnOccHtgSpt[kGeneralIndex], 1, kHeatingRowTop),
    setpointBox(shared::txtStbyHtgSpt[kGeneralIndex], 2, kHeatingRowTop),
    label(kTemperatureControl, 320, kLabelLeft, kEffectiveRowTop, kMiddleColumns.labelWidth,
          "Effective Setpoint"),
    display(kTemperatureControl, shared::txtnvoEffectSpt[kGeneralIndex], kMiddleColumns.boxLeft,
            kEffectiveRowTop, kMiddleColumns.boxWidth),

    // Request for Flow: the pump request, then the proof-of-flow row (combo
    // box left of its label, the flow text right of it)
    kRequestForFlowPanel,
    title(kRequestForFlow, kMiddleWidth, "Request for Flow"),
    rowLabel(kRequestForFlow, 321, 0, "Request for Flow"),
    displayRow(kRequestForFlow, shared::txtnvoPumprequest[kGeneralIndex], 0),
    commandBox(general::cbonviComprEnable),
    commandLabel(general::cbonviComprEnable),
    display(kRequestForFlow, shared::txtnviComprEnable[kGeneralIndex], 2640, rowTop(1),
            kMiddleColumns.boxLeft + kMiddleColumns.boxWidth - 2640, "nviComprEnable"),

    // Energy Savings Operations
    kEnergySavingsPanel,
    title(kEnergySavings, kMiddleWidth, "Energy Savings Operations"),
    commandLabel(general::cbonviAuxHeatEnable),
    commandBox(general::cbonviAuxHeatEnable),
    commandLabel(general::cbonviEnergyHoldOff),
    commandBox(general::cbonviEnergyHoldOff),

    // Unit Status
    kUnitStatusPanel,
    title(kUnitStatus, kRightWidth, "Unit Status"),
    rowLabel(kUnitStatus, 325, 0, "Korrin Unit Status"),
    displayRow(kUnitStatus, shared::txtnvoKRNHPUnitStat[kGeneralIndex], 0),
    rowLabel(kUnitStatus, 326, 1, "VTU Unit Status"),
    displayRow(kUnitStatus, shared::txtnvoUnitStatus[kGeneralIndex], 1),

    // Alarms: the same clear button as in each Status picture, in the title
    // line (element 3; the pictures hold 0 and 1)
    kAlarmsPanel,
    title(kAlarms, kRightWidth - kClearFaultsWidth, "Alarms"),
    {.kind = ControlKind::CommandButton,
     .name = shared::cmdClearFaults.name,
     .index = 3,
     .container = kAlarms.panel,
     .containerIndex = kAlarms.panelIndex,
     .left = kRightWidth - kLabelLeft - kClearFaultsWidth,
     .top = 30,
     .width = kClearFaultsWidth,
     .height = 345,
     .text = "&Clear"},
    rowLabel(kAlarms, 327, 0, "Current"),
    displayRow(kAlarms, shared::txtCurrentAlarm[kGeneralIndex], 0),
    rowLabel(kAlarms, 328, 1, "Previous"),
    displayRow(kAlarms, shared::txtPreviousAlarm[kGeneralIndex], 1),

    // Other Temperatures (compressor 2's label is shown once the Status tab
    // has been refreshed)
    kOtherTemperaturesPanel,
    title(kOtherTemperatures, kRightWidth, "Other Temperatures"),
    rowLabel(kOtherTemperatures, 329, 0, "Discharge Air"),
    displayRow(kOtherTemperatures, shared::txtDischAirTemp[kGeneralIndex], 0),
    rowLabel(kOtherTemperatures, 330, 1, "Entering Water"),
    displayRow(kOtherTemperatures, shared::txtEWT[kGeneralIndex], 1),
    rowLabel(kOtherTemperatures, 331, 2, "Leaving Water"),
    displayRow(kOtherTemperatures, shared::txtLWT[kGeneralIndex], 2),
    rowLabel(kOtherTemperatures, 332, 3, "Compressor #1 Suction"),
    displayRow(kOtherTemperatures, general::txtnvoSuctionTemp1, 3),
    rowLabel(kOtherTemperatures, 80, 4, "Compressor #2 Suction"),
    displayRow(kOtherTemperatures, general::txtnvoSuctionTemp2, 4),

    // The setpoint graph
    {.kind = ControlKind::PictureBox,
     .name = kGraph,
     .container = kTabData,
     .tab = kTabGeneral,
     .left = 9810,
     .top = 6015,
     .width = 4605,
     .height = 4380,
     .backColor = rgb(224, 224, 224)},
    {.kind = ControlKind::Line,
     .name = general::lnScale.name,
     .container = kGraph,
     .left = 2280,
     .top = 330,
     .width = 2280,
     .height = 4030,
     .foreColor = kWindowText,
     .borderWidth = 2},
    graphLine("lnMax", -1, 2175, 315, 2385, kButtonText, 2),
    graphLine("lnMin", -1, 2175, 4050, 2385, kButtonText, 2),
    scaleCaption(general::lblMax.name, 2205, 90, "95"),
    scaleCaption(general::lblMin.name, 2190, 4095, "50"),
    graphLine(general::lnSetpoint.name, 0, 2085, 1455, 2445, kWindowText, 1),
    graphLine(general::lnSetpoint.name, 1, 2085, 1740, 2445, kWindowText, 1),
    graphLine(general::lnSetpoint.name, 2, 2085, 2235, 2445, kWindowText, 1),
    graphLine(general::lnSetpoint.name, 3, 2085, 2535, 2445, kWindowText, 1),
    graphLine(general::lnSetpoint.name, 4, 2160, 3360, 2385, kSpaceGreen, 1),
    markLabel(0, Alignment::Right, 1365, kCoolBlue, "-", "Effective Cooling Setpoint"),
    markLabel(1, Alignment::Left, 1650, kCoolBlue, "-", "Cooling Off Setpoint"),
    markLabel(2, Alignment::Left, 2145, kHeatRed, "-", "Heating Off Setpoint"),
    markLabel(3, Alignment::Right, 2445, kHeatRed, "-", "Effective Heating Setpoint"),
    markLabel(4, Alignment::Right, 1965, kSpaceGreen, "SP", "Setpoint"),
    {.kind = ControlKind::Shape,
     .name = general::shpSetPoint.name,
     .container = kGraph,
     .left = 2160,
     .top = 1980,
     .width = 225,
     .height = 135,
     .foreColor = platform::ui::kBlack,
     .fillColor = rgb(0, 255, 0),
     .shape = platform::ui::Shape::Kind::Circle,
     .fillStyle = 0},
};
} // namespace

void buildGeneralTab(platform::ui::Form& form) {
    platform::ui::buildControls(form, kGeneralTab);
}

} // namespace main_window::form
