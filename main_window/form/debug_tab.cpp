/*
 * Lays out the Debug tab as one fixed table of three control specs (a caption, the log list and
 * the Clear button), all placed on the Debug page of tabData. buildDebugTab hands that table to
 * the platform's buildControls.
 */
#include "main_window/form/debug_controls.h"
#include "main_window/form/frame_controls.h"
#include "main_window/form/main_form.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

namespace main_window::form {

namespace {
using platform::ui::ControlKind;
using platform::ui::ControlSpec;

// The list runs from 780 down to 780 + 8760 = 9540, so the Clear button at 9600 sits 60 below it.
// Moving or resizing the list means moving the button too.
constexpr ControlSpec kDebugTab[] = {
    {.kind = ControlKind::Label,
     .name = debug::lblDataLogger.name,
     .container = frame::tabData.name,
     .tab = kTabDebug,
     .left = 240,
     .top = 480,
     .width = 2400,
     .height = 255,
     .text = "Data Logger"},
    {.kind = ControlKind::ListBox,
     .name = debug::lstLog.name,
     .container = frame::tabData.name,
     .tab = kTabDebug,
     .left = 240,
     .top = 780,
     .width = 14880,
     .height = 8760},
    {.kind = ControlKind::CommandButton,
     .name = debug::cmdClearLog.name,
     .container = frame::tabData.name,
     .tab = kTabDebug,
     .left = 240,
     .top = 9600,
     .width = 1215,
     .height = 375,
     .text = "Clear"},
};
} // namespace

void buildDebugTab(platform::ui::Form& form) {
    platform::ui::buildControls(form, kDebugTab);
}

} // namespace main_window::form
