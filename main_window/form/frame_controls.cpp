#include "main_window/form/frame_controls.h"

#include "main_window/form/main_form.h"
#include "platform/ui/color.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

namespace main_window::form {

namespace {
using platform::ui::ControlKind;
using platform::ui::ControlSpec;

// The bottom row of the window, below tabData, with the traffic lamps at its
// right end.
constexpr float kRowTop = 10620;
constexpr float kButtonWidth = 1215;
constexpr float kButtonHeight = 375;
constexpr float kLampLeft = 14865;
constexpr float kLampTop = 10740;
constexpr float kLampSize = 240;

// The three traffic lamps lie on one another; only the black one shows at
// design time.
constexpr ControlSpec lamp(int index, bool visible) {
    return {.kind = ControlKind::PictureBox,
            .name = frame::picNetworkTraffic.name,
            .index = index,
            .left = kLampLeft,
            .top = kLampTop,
            .width = kLampSize,
            .height = kLampSize,
            .visible = visible,
            .border = false};
}

constexpr ControlSpec kFrame[] = {
    {.kind = ControlKind::Menu, .name = frame::mnuHelp.name, .text = "&Help"},
    {.kind = ControlKind::Menu,
     .name = frame::mnuAbout.name,
     .text = "&About",
     .parentMenu = frame::mnuHelp.name},
    {.kind = ControlKind::TabContainer,
     .name = frame::tabData.name,
     .left = 60,
     .top = 60,
     .width = 15360,
     // Tall enough for the Status tab's views (bottom at 10485) and the
     // General tab's setpoint graph (bottom at 10395).
     .height = 10500,
     .tabs = kTabCount},
    {.kind = ControlKind::CommandButton,
     .name = frame::cmdOneOrTwo.name,
     .left = 60,
     .top = kRowTop,
     .width = kButtonWidth,
     .height = kButtonHeight,
     .text = "One",
     .toolTip = "Switch between the single and the dual compressor picture"},
    {.kind = ControlKind::CommandButton,
     .name = frame::cmdRefresh.name,
     .left = 1395,
     .top = kRowTop,
     .width = kButtonWidth,
     .height = kButtonHeight,
     .text = "&Refresh",
     .toolTip = "Read the device and refresh the tab shown"},
    {.kind = ControlKind::CommandButton,
     .name = frame::cmdAbout.name,
     .left = 12090,
     .top = kRowTop,
     .width = kButtonWidth,
     .height = kButtonHeight,
     .text = "&About"},
    {.kind = ControlKind::CommandButton,
     .name = frame::cmdExit.name,
     .left = 13440,
     .top = kRowTop,
     .width = kButtonWidth,
     .height = kButtonHeight,
     .text = "&OK"},
    lamp(0, true),
    lamp(1, false),
    lamp(2, false),
    {.kind = ControlKind::Timer, .name = frame::tmrShort.name, .enabled = false, .interval = 1000},
    {.kind = ControlKind::Timer, .name = frame::tmrActivity.name, .enabled = true, .interval = 2000},
    {.kind = ControlKind::Timer, .name = frame::tmrOverview.name, .enabled = false, .interval = 4000},
};

constexpr const char* kTabCaptions[kTabCount] = {
#define WSHP_TAB(name, caption, ...) caption,
#include "main_window/form/tabs.def"
#undef WSHP_TAB
};

// The lamp faces: off, traffic, no traffic.
constexpr platform::ui::Color kLampFaces[] = {platform::ui::rgb(0, 0, 0), platform::ui::rgb(0, 255, 0),
                                              platform::ui::rgb(255, 0, 0)};

// A 16 x 16 pixel round lamp: a grey and white rim around the face, with a
// glint in its upper left.
void drawLamp(platform::ui::PictureBox& lamp, platform::ui::Color face) {
    using platform::ui::rgb;
    constexpr float c = kLampSize / 2;
    lamp.setFillStyle(0);
    lamp.setFillColor(rgb(128, 128, 128));
    lamp.Circle(c, c, 105, rgb(96, 96, 96));
    lamp.setFillColor(rgb(255, 255, 255));
    lamp.Circle(c - 8, c - 8, 90, rgb(255, 255, 255));
    lamp.setFillColor(face);
    lamp.Circle(c, c, 75, face);
    lamp.setFillColor(rgb(255, 255, 255));
    lamp.Circle(c - 30, c - 30, 15, rgb(255, 255, 255));
}
} // namespace

void buildFrame(platform::ui::Form& form) {
    platform::ui::buildControls(form, kFrame);
    auto& tabs = frame::tabData.in(form);
    for (int t = 0; t < kTabCount; ++t)
        tabs.setTabCaption(t, kTabCaptions[t]);
    for (int i = 0; i < 3; ++i)
        drawLamp(frame::picNetworkTraffic[i].in(form), kLampFaces[i]);
}

} // namespace main_window::form
