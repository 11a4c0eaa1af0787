#include "main_window/form/main_form.h"
#include "platform/ui/control_spec.h"
#include "platform/ui/form.h"

namespace main_window::form {

namespace {
using platform::ui::ControlKind;
using platform::ui::ControlSpec;

constexpr ControlSpec kFrame[] = {
    {.kind = ControlKind::Menu, .name = "mnuHelp", .text = "&Help"},
    {.kind = ControlKind::Menu, .name = "mnuAbout", .text = "&About", .parentMenu = "mnuHelp"},
    {.kind = ControlKind::TabContainer,
     .name = "tabData",
     .left = 60,
     .top = 60,
     .width = 15360,
     .height = 10290,
     .tabs = kTabCount},
    {.kind = ControlKind::CommandButton,
     .name = "cmdAbout",
     .left = 14280,
     .top = 10440,
     .width = 1215,
     .height = 375,
     .text = "&About"},
    {.kind = ControlKind::Timer, .name = "tmrShort", .enabled = false, .interval = 1000},
};

constexpr const char* kTabCaptions[kTabCount] = {
    "Status", "General", "Device Setup", "Input/Output", "Configuration Jumpers", "Debug"};
} // namespace

void buildFrame(platform::ui::Form& form) {
    platform::ui::buildControls(form, kFrame);
    auto& tabs = form.get<platform::ui::TabContainer>("tabData");
    for (int t = 0; t < kTabCount; ++t)
        tabs.setTabCaption(t, kTabCaptions[t]);
}

} // namespace main_window::form
