// The status panels of each Status view: one row per box, written once and
// built for both views (index 0 on the single view, 1 on the dual view).
// Captions that never change are drawn on the view; captions the refresh
// enables, disables or rewrites are labels. The boxes the user edits (the
// setpoints, the bypass time and the remote sensor's inputs) are white and
// share their arrays' handlers with the General tab's copies.

#include "main_window/form/point_box_tips.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/form/status_controls.h"
#include "main_window/form/status_views.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <vector>

namespace main_window::form {

namespace {

using platform::ui::Color;
using platform::ui::ControlKind;
using platform::ui::ControlSpec;
using platform::ui::PictureBox;

constexpr float kRowHeight = 285;
constexpr Color kPanelLine = platform::ui::rgb(150, 150, 150);

struct Panel {
    const char* title;
    float left, top, width, height;
};

// Right column beside the drawing, and the row under it.
constexpr Panel kPanels[] = {
    {"Mode", 11150, 120, 3800, 1250},         {"Temperature Control", 11150, 1440, 3800, 1900},
    {"Occupancy", 11150, 3410, 3800, 1920},   {"Water Flow / Humidity", 11150, 5400, 3800, 1280},
    {"Alarms", 11150, 6750, 3800, 1450},      {"Versions", 11150, 8270, 3800, 1000},
    {"Remote Sensor", 150, 7900, 3450, 1220}, {"Local Sensor", 3720, 7900, 3750, 1830},
};
constexpr Panel kOptionsPanel{"Options", 7590, 7900, 3450, 950};

enum class Box { Display, Editable };

struct Field {
    const char* name;
    const char* caption;   // drawn, or the label's caption
    const char* labelName; // a label control for the caption, or null
    float captionLeft, top;
    float boxLeft, boxWidth;
    Box box;
    const char* tip = nullptr; // null: the box's tooltip in point_boxes.def
};

// Rows of the right column: caption at 11250, box at 13000, wide enough for
// the longest unit state, "Prepare To Dehumidify".
constexpr float kCaptionX = 11250;
constexpr float kBoxX = 13000;
constexpr float kBoxW = 1850;

constexpr Field kFields[] = {
    // Mode.
    {status::txtnviApplicMode.name, "Commanded Mode", nullptr, kCaptionX, 400, kBoxX, kBoxW, Box::Display},
    {shared::txtnvoUnitStatus.name, "Unit Mode", nullptr, kCaptionX, 720, kBoxX, kBoxW, Box::Display},
    {shared::txtnvoKRNHPUnitStat.name, "Unit State", nullptr, kCaptionX, 1040, kBoxX, kBoxW, Box::Display},
    // Temperature control: the six occupancy setpoints and the effective one.
    {shared::txtOccClgSpt.name, "Occ", nullptr, kCaptionX, 1980, 12350, 1150, Box::Editable},
    {shared::txtOccHtgSpt.name, nullptr, nullptr, 0, 1980, 13650, 1150, Box::Editable},
    {shared::txtUnOccClgSpt.name, "Unocc", nullptr, kCaptionX, 2300, 12350, 1150, Box::Editable},
    {shared::txtUnOccHtgSpt.name, nullptr, nullptr, 0, 2300, 13650, 1150, Box::Editable},
    {shared::txtStbyClgSpt.name, "Stby", nullptr, kCaptionX, 2620, 12350, 1150, Box::Editable},
    {shared::txtStbyHtgSpt.name, nullptr, nullptr, 0, 2620, 13650, 1150, Box::Editable},
    {shared::txtnvoEffectSpt.name, "Effective Setpoint", nullptr, kCaptionX, 2980, kBoxX, kBoxW,
     Box::Display},
    // Occupancy.
    {status::txtnviOccSch.name, "Schedule", nullptr, kCaptionX, 3690, kBoxX, kBoxW, Box::Display},
    {status::txtOccManCmd.name, "Manual Command", nullptr, kCaptionX, 4010, kBoxX, kBoxW, Box::Display},
    {shared::txtnciByPassTime.name, "Bypass Time (min)", nullptr, kCaptionX, 4330, kBoxX, kBoxW,
     Box::Editable},
    {status::txtnviOccSensor.name, "Occupancy Sensor", nullptr, kCaptionX, 4650, kBoxX, kBoxW, Box::Display},
    {shared::txtnvoEffectOccup.name, "Effective Occupancy", nullptr, kCaptionX, 4970, kBoxX, kBoxW,
     Box::Display},
    // Water flow and humidity.
    {shared::txtnvoPumprequest.name, "Pump Request Status", nullptr, kCaptionX, 5680, kBoxX, kBoxW,
     Box::Display},
    {shared::txtnviComprEnable.name, "Water Flow", nullptr, kCaptionX, 6000, kBoxX, kBoxW, Box::Display,
     "nviComprEnable"},
    {status::txtnvoHumidistat_stat.name, "Humidistat", nullptr, kCaptionX, 6320, kBoxX, kBoxW, Box::Display},
    // Alarms.
    {shared::txtCurrentAlarm.name, "Current", nullptr, kCaptionX, 7030, 12100, 2750, Box::Display},
    {shared::txtPreviousAlarm.name, "Previous", nullptr, kCaptionX, 7350, 12100, 2750, Box::Display},
    // Versions.
    {shared::txtUnitAppVer.name, "Unit Controller Version", nullptr, kCaptionX, 8550, kBoxX, kBoxW,
     Box::Display, "nciUnitAppMajVer.nciUnitAppMinVer"},
    {shared::txtLonAppVer.name, "Comm Module Version", nullptr, kCaptionX, 8870, kBoxX, kBoxW, Box::Display,
     "nciDevMajVer.nciDevMinVer"},
    // Remote sensor.
    {shared::txtnviSpaceTemp.name, "Space Temp", nullptr, 250, 8180, 2300, 1150, Box::Editable},
    {shared::txtnviSetpoint.name, "Setpoint", shared::lblnviSetpoint.name, 250, 8480, 2300, 1150,
     Box::Editable},
    {shared::txtnviSetptOffset.name, "Setpoint Offset", shared::lblnviSetptOffset.name, 250, 8780, 2300, 1150,
     Box::Editable},
    // Local sensor.
    {shared::txtnvoLocalSpaceTemp.name, "Space Temp", nullptr, 3820, 8180, 6100, 1250, Box::Display},
    {shared::txtnvoSetpoint.name, "Setpoint", shared::lblLongRange.name, 3820, 8480, 6100, 1250,
     Box::Display},
    {shared::txtnvosetptShift.name, "Setpoint Shift", shared::lblShortRange.name, 3820, 8780, 6100, 1250,
     Box::Display, "nvoSetptShift"},
    {shared::txtnvoHeatCoolAuto.name, "Heat/Cool/Auto", nullptr, 3820, 9080, 6100, 1250, Box::Display},
    {shared::txtnvoFanOnAuto.name, "FanOn/Auto", nullptr, 3820, 9380, 6100, 1250, Box::Display},
};

// The two option boxes exist once, on the dual view (index 0 there).
constexpr Field kOptionFields[] = {
    {status::txtHydroCoolVlv.name, "Hydronic Cooling Valve", status::lblHydroCoolVlv.name, 7690, 8180, 9800,
     1150, Box::Display, "nvoBinaryOut.Bit11"},
    {status::txtSecondaryHeat.name, "Secondary Heating", status::lblSecondaryHeat.name, 7690, 8480, 9800,
     1150, Box::Display, "nvoBinaryOut.Bit12"},
};

// Every box without a tooltip of its own has its line in point_boxes.def.
constexpr bool everyTipDeclared() {
    for (const Field& f : kFields)
        if (!f.tip)
            pointBoxTips(f.name);
    return true;
}
static_assert(everyTipDeclared());

ControlSpec boxRow(const StatusView& view, const Field& f, int index) {
    const bool editable = f.box == Box::Editable;
    return ControlSpec{.kind = ControlKind::TextBox,
                       .name = f.name,
                       .index = index,
                       .container = view.picture,
                       .left = f.boxLeft,
                       .top = f.top,
                       .width = f.boxWidth,
                       .height = kRowHeight,
                       .text = kDesignText,
                       .toolTip = f.tip ? f.tip : pointBoxTips(f.name).status,
                       .foreColor = platform::ui::kButtonText,
                       .backColor = editable ? platform::ui::kWhite : platform::ui::kButtonFace,
                       .alignment = platform::ui::Alignment::Center,
                       .locked = !editable};
}

ControlSpec labelRow(const StatusView& view, const Field& f, int index) {
    return ControlSpec{.kind = ControlKind::Label,
                       .name = f.labelName,
                       .index = index,
                       .container = view.picture,
                       .left = f.captionLeft,
                       .top = f.top + 30,
                       .width = f.boxLeft - f.captionLeft - 60,
                       .height = 240,
                       .text = f.caption,
                       .transparent = true};
}

void addField(std::vector<ControlSpec>& rows, PictureBox& picture, const StatusView& view, const Field& f,
              int index) {
    if (f.labelName)
        rows.push_back(labelRow(view, f, index));
    else if (f.caption)
        drawCaption(picture, f.captionLeft, f.top + 30, f.caption);
    rows.push_back(boxRow(view, f, index));
}

void drawPanel(PictureBox& picture, const Panel& p) {
    picture.Box(p.left, p.top, p.left + p.width, p.top + p.height, kPanelLine, false);
    drawCaption(picture, p.left + 100, p.top + 40, p.title, true);
}

} // namespace

void buildStatusPanels(platform::ui::Form& form, const StatusView& view) {
    auto& picture = form.get<PictureBox>(view.picture);
    for (const Panel& p : kPanels)
        drawPanel(picture, p);
    drawCaption(picture, 12350, 1720, "Cooling");
    drawCaption(picture, 13650, 1720, "Heating");

    std::vector<ControlSpec> rows;
    for (const Field& f : kFields)
        addField(rows, picture, view, f, view.index);
    if (view.dual) {
        drawPanel(picture, kOptionsPanel);
        for (const Field& f : kOptionFields)
            addField(rows, picture, view, f, 0);
    }
    // The unit's alarms are cleared from the alarm panel of either view.
    rows.push_back(ControlSpec{.kind = ControlKind::CommandButton,
                               .name = shared::cmdClearFaults.name,
                               .index = view.index,
                               .container = view.picture,
                               .left = 13650,
                               .top = 7720,
                               .width = 1200,
                               .height = 375,
                               .text = "&Clear"});
    platform::ui::buildControls(form, rows);
}

} // namespace main_window::form
