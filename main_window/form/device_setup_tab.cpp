/*
 * Builds the Device Setup tab's controls as a Rows list computed at run time rather than as a
 * fixed table. deviceSetupRows chains each panel's top to the height of the panel above it and
 * fills the rows through the layout helpers, and buildDeviceSetupTab passes the result to
 * buildControls. Small row tables drive the repeated caption-and-box pairs. The txtCP rows come
 * from cp_boxes.def, the same file that sets device_setup::kCpBoxes, and a static_assert keeps the
 * two counts equal.
 */
#include "main_window/form/device_setup_controls.h"
#include "main_window/form/main_form.h"
#include "main_window/form/panel_layout.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

#include <span>

// The Device Setup tab: five panels. Left, top to bottom: "Device
// Management" (identity, template, program ID and the device buttons),
// "Network Communications" (the heartbeat boxes) and "Master/Slave". Right:
// "Misc Timers" (txtCP 1-5) and "Misc Setpoints" (txtCP 6-27 in two columns).
// Every row is a caption with its box to the right.

namespace main_window::form {

namespace {
using platform::ui::ControlKind;
using platform::ui::ControlSpec;
using namespace layout;

constexpr int kTab = kTabDeviceSetup;

// Panel geometry.
constexpr float kLeftColumn = 240;
constexpr float kLeftWidth = 6480;
// The right column starts a panel gap past the left panels: 240 + 6480 + 120 = 6840.
constexpr float kRightColumn = 6840;
constexpr float kRightWidth = 8280;
constexpr float kFirstRow = 420;
constexpr float kRowStep = 390;
constexpr float kPanelMargin = 105;
constexpr float kPanelGap = 120;

// Tops are relative to the panel; row 0 is at 420 and row 3 at 420 + 3 * 390 = 1590.
float rowTop(int row) {
    return kFirstRow + row * kRowStep;
}
// The height reaches the bottom of the last row's box (row rows - 1) plus the margin; for 3 rows
// that is rowTop(2) = 1200, plus kBoxHeight and 105.
float panelHeight(int rows, float extra = 0) {
    return rowTop(rows - 1) + kBoxHeight + kPanelMargin + extra;
}

// Identity and communication rows: caption, box, what the box holds.
constexpr float kIdCaptionLeft = 120;
constexpr float kIdCaptionWidth = 3180;
// The box starts 60 past the caption's right edge (120 + 3180 = 3300) and ends at 6360, 120 inside
// the 6480-wide panel.
constexpr float kIdBoxLeft = 3360;
constexpr float kIdBoxWidth = 3000;

// editable picks an edit box or a display box, and only display boxes use designText. A null
// toolTip leaves the box without one.
struct IdRow {
    const char* caption;
    Name box;
    const char* toolTip;
    bool editable;
    const char* designText = kDesignText;
};

// A row's position in this table is its row in the panel. Adding a row also pushes the device
// buttons and the panels below further down, since their tops derive from this count.
constexpr IdRow kManagementRows[] = {
    {"Unit Controller Software Version", device_setup::txtUnitAppVer, "nciUnitAppMajVer.nciUnitAppMinVer",
     false},
    {"Commication Module Software Version", device_setup::txtLonAppVer, "nciDevMajVer.nciDevMinVer", false},
    {"Location", device_setup::txtnciLocation, "nciLocation", true},
    {"Neuron ID", device_setup::txtNeuronID, nullptr, false},
    {"Device Status", device_setup::txtDeviceStatus, nullptr, false},
    {"LonMark Profile", device_setup::txtHVAC_Type, "nciHVACType", false},
    // Filled by the Configure command, empty until then.
    {"Device Template", device_setup::txtDeviceTemplate, nullptr, false, ""},
    {"Program ID", device_setup::txtSPID, nullptr, false, ""},
};
constexpr IdRow kCommunicationRows[] = {
    {"Send Heartbeat", device_setup::txtnciSndHrtBt[kDeviceSetupElement], "nciSndHrtBt", true},
    {"Receive Heartbeat", device_setup::txtnciRcvHrtBt[kDeviceSetupElement], "nciRcvHrtBt", true},
    {"Minimum Send Time", device_setup::txtnciMinOutTm[kDeviceSetupElement], "nciMinOutTm", true},
};

// The device buttons under the identity rows (their handlers are the
// window's).
struct ButtonRow {
    const char* name;
    float left;
    float width;
    const char* text;
};
// Sync ends at 120 + 2520 = 2640; Wink starts at 3360 + 1320 = 4680, leaving 120 after Reset,
// which ends at 4560.
constexpr ButtonRow kButtons[] = {
    {device_setup::cmdSyncFromDevice.name, kIdCaptionLeft, 2520, "Synchronize CP values"},
    {device_setup::cmdReset.name, kIdBoxLeft, 1200, "&Reset"},
    {device_setup::cmdWink.name, kIdBoxLeft + 1320, 1200, "&Wink"},
};

// txtCP(1..27): the panel, the caption beside each box and the box's
// tooltip, the name of the point it edits.
enum class CpPanel { Timers, Setpoints };
struct CpRow {
    int index;
    CpPanel panel;
    const char* caption;
    const char* toolTip;
};
// Each CP_BOX line gives the box's index, a CpPanel enumerator name and a caption. The tooltip
// joins the stringized member with note by literal concatenation, so note must be a string
// literal.
constexpr CpRow kCpRows[] = {
#define CP_BOX(index, panel, caption, member, note, ...) {index, CpPanel::panel, caption, #member note},
#include "main_window/form/cp_boxes.def"
#undef CP_BOX
};
static_assert(std::size(kCpRows) == device_setup::kCpBoxes);
// slot / 11 picks the column, so setpoint slots 0-10 fill the first column and 11-21 the second.
constexpr int kSetpointRowsPerColumn = 11;

// Counts the rows on one panel by adding each comparison as 0 or 1. It is constexpr so that
// kTimerRows can be a compile-time constant.
constexpr int cpBoxesOn(CpPanel panel) {
    int count = 0;
    for (const CpRow& row : kCpRows)
        count += row.panel == panel;
    return count;
}

// A txtCP column: caption, then a narrow box.
constexpr float kCpColumnStep = 4080;
constexpr float kCpCaptionWidth = 3300;
// The box starts 30 past the 3300-wide caption and ends at 3330 + 690 = 4020, 60 short of the next
// column's start.
constexpr float kCpBoxOffset = 3330;
constexpr float kCpBoxWidth = 690;

constexpr Name kManagement{"picDeviceManagement"};
constexpr Name kCommunications{"picNetworkCommunications"};
// Element 3 of the Picture3 array. The combo box spec written out by hand below has to copy this
// index into containerIndex itself.
constexpr Name kMasterSlave{"Picture3", 3};
constexpr Name kTimers{"picMiscTimers"};
constexpr Name kSetpoints{"picMiscSetpoints"};

// captionIndex is taken by reference so that lblSetup numbering runs on across panels: Device
// Management gets 0-7, Network Communications 8-10, and the Master/Slave caption 11.
void addIdRows(Rows& rows, Name container, std::span<const IdRow> table, int& captionIndex) {
    for (int r = 0; r < static_cast<int>(table.size()); ++r) {
        const IdRow& row = table[r];
        rows.push_back(caption({"lblSetup", captionIndex++}, container, kIdCaptionLeft,
                               rowTop(r) + kCaptionDrop, kIdCaptionWidth, row.caption));
        rows.push_back(row.editable
                           ? editBox(row.box, container, kIdBoxLeft, rowTop(r), kIdBoxWidth, row.toolTip)
                           : displayBox(row.box, container, kIdBoxLeft, rowTop(r), kIdBoxWidth,
                                        row.designText, row.toolTip));
    }
}

// The boxes of one panel down its columns, rows per column at a time.
void addCpRows(Rows& rows, CpPanel panel, Name container, int rowsPerColumn) {
    // slot counts only the boxes of this panel, so a box's place depends on its order in
    // cp_boxes.def, not on its index.
    int slot = 0;
    for (const CpRow& cp : kCpRows) {
        if (cp.panel != panel)
            continue;
        // Example: setpoint slot 13 falls in column 1 at left 120 + 4080 = 4200, row 13 % 11 = 2,
        // top 1200.
        const int column = slot / rowsPerColumn;
        const float left = kIdCaptionLeft + static_cast<float>(column) * kCpColumnStep;
        const float top = rowTop(slot % rowsPerColumn);
        rows.push_back(
            caption({"lblCP", cp.index}, container, left, top + kCaptionDrop, kCpCaptionWidth, cp.caption));
        rows.push_back(editBox(device_setup::txtCP[cp.index], container, left + kCpBoxOffset, top,
                               kCpBoxWidth, cp.toolTip));
        ++slot;
    }
}

Rows deviceSetupRows() {
    Rows rows;
    int captions = 0;

    // Device Management.
    const int managementRows = static_cast<int>(std::size(kManagementRows));
    constexpr float kButtonHeight = 375;
    // rowTop(8) = 3540, so the buttons sit at 3600 and the panel's height is 3600 + 375 + 105 =
    // 4080.
    const float buttonTop = rowTop(managementRows) + 60;
    const float managementTop = 480;
    const float managementHeight = buttonTop + kButtonHeight + kPanelMargin;
    rows.push_back(panel(kManagement, kTab, kLeftColumn, managementTop, kLeftWidth, managementHeight));
    rows.push_back(titleBar({"lblSetupTitle", 0}, kManagement, kLeftWidth, "Device Management"));
    addIdRows(rows, kManagement, kManagementRows, captions);
    for (const ButtonRow& b : kButtons)
        rows.push_back({.kind = ControlKind::CommandButton,
                        .name = b.name,
                        .container = kManagement.name,
                        .left = b.left,
                        .top = buttonTop,
                        .width = b.width,
                        .height = kButtonHeight,
                        .text = b.text});

    // Network Communications.
    const float communicationsTop = managementTop + managementHeight + kPanelGap;
    const float communicationsHeight = panelHeight(static_cast<int>(std::size(kCommunicationRows)));
    rows.push_back(
        panel(kCommunications, kTab, kLeftColumn, communicationsTop, kLeftWidth, communicationsHeight));
    rows.push_back(titleBar({"lblSetupTitle", 1}, kCommunications, kLeftWidth, "Network Communications"));
    addIdRows(rows, kCommunications, kCommunicationRows, captions);

    // Master/Slave: the soft jumper's combo and the two frames of the
    // master and slave units.
    const float masterSlaveTop = communicationsTop + communicationsHeight + kPanelGap;
    // The frames span 900 to 2100 inside the panel, which makes the panel 2100 + 105 = 2205 tall.
    constexpr float kFrameTop = 900, kFrameHeight = 1200, kFrameWidth = 3000;
    rows.push_back(panel(kMasterSlave, kTab, kLeftColumn, masterSlaveTop, kLeftWidth,
                         kFrameTop + kFrameHeight + kPanelMargin));
    rows.push_back(titleBar({"lblSetupTitle", 2}, kMasterSlave, kLeftWidth, "Master/Slave"));
    rows.push_back(caption({"lblSetup", captions++}, kMasterSlave, kIdCaptionLeft, rowTop(0) + kCaptionDrop,
                           kIdCaptionWidth, "Master/Slave Configuration"));
    rows.push_back({.kind = ControlKind::ComboBox,
                    .name = device_setup::cboMaster_Slave.name,
                    .container = kMasterSlave.name,
                    .containerIndex = kMasterSlave.index,
                    .left = kIdBoxLeft,
                    .top = rowTop(0),
                    .width = 1800,
                    .height = kBoxHeight,
                    .text = kDesignText,
                    .toolTip = "nciSoftJumpers.Bit0",
                    .foreColor = platform::ui::kWindowText,
                    .backColor = platform::ui::kWhite,
                    .items = kItemList<device_setup::kMasterSlaveChoices>.data()});
    const char* frameCaptions[] = {"Master", "Slave"};
    for (int f = 0; f < 2; ++f) {
        // The frames start at 120 and 3360, so the Slave frame's right edge (6360) lines up with
        // the right edge of the boxes above.
        const float frameLeft = kIdCaptionLeft + f * (kFrameWidth + 240);
        ControlSpec frame = placed(ControlKind::Frame, {"fraMasterSlave", f}, kMasterSlave, frameLeft,
                                   kFrameTop, kFrameWidth, kFrameHeight);
        frame.text = frameCaptions[f];
        rows.push_back(frame);
        // Coordinates are relative to frame f, and txtMasterSlave element f goes in it, with a 240
        // margin on each side of the 3000-wide frame.
        rows.push_back(displayBox(device_setup::txtMasterSlave[f], {"fraMasterSlave", f}, 240, 420,
                                  kFrameWidth - 480, kDesignText, nullptr));
    }

    // Misc Timers: txtCP(1..5).
    const float timersTop = managementTop;
    // Also passed as rowsPerColumn, so every timer box stays in a single column.
    constexpr int kTimerRows = cpBoxesOn(CpPanel::Timers);
    const float timersHeight = panelHeight(kTimerRows);
    rows.push_back(panel(kTimers, kTab, kRightColumn, timersTop, kRightWidth, timersHeight));
    rows.push_back(titleBar({"lblSetupTitle", 3}, kTimers, kRightWidth, "Misc Timers"));
    addCpRows(rows, CpPanel::Timers, kTimers, kTimerRows);

    // Misc Setpoints: txtCP(6..27), down the first column and on in the second.
    const float setpointsTop = timersTop + timersHeight + kPanelGap;
    // The height is fixed at 11 rows, the length of one setpoint column.
    rows.push_back(panel(kSetpoints, kTab, kRightColumn, setpointsTop, kRightWidth,
                         panelHeight(kSetpointRowsPerColumn)));
    rows.push_back(titleBar({"lblSetupTitle", 4}, kSetpoints, kRightWidth, "Misc Setpoints"));
    addCpRows(rows, CpPanel::Setpoints, kSetpoints, kSetpointRowsPerColumn);
    return rows;
}
} // namespace

void buildDeviceSetupTab(platform::ui::Form& form) {
    platform::ui::buildControls(form, deviceSetupRows());
}

} // namespace main_window::form
