#include "main_window/form/frame_controls.h"
#include "main_window/form/main_form.h"
#include "main_window/form/status_views.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"

namespace main_window::form {

namespace {
using platform::ui::ControlKind;
using platform::ui::ControlSpec;

// The refresh keeps the dual view at Left 60 and the single view out of
// sight to the right; the One/Two button swaps them.
constexpr ControlSpec kViews[] = {
    {.kind = ControlKind::PictureBox,
     .name = status::picSingleCompressorSystem.name,
     .container = frame::tabData.name,
     .tab = kTabStatus,
     .left = 16000,
     .top = 360,
     .width = 15060,
     .height = 10125,
     .backColor = platform::ui::kWhite,
     .border = false},
    {.kind = ControlKind::PictureBox,
     .name = status::picDualCompressorSystem.name,
     .container = frame::tabData.name,
     .tab = kTabStatus,
     .left = 60,
     .top = 360,
     .width = 15060,
     .height = 10125,
     .backColor = platform::ui::kWhite,
     .border = false},
};
} // namespace

void buildStatusTab(platform::ui::Form& form) {
    platform::ui::buildControls(form, kViews);
    for (const auto& view : {kSingleStatusView, kDualStatusView}) {
        buildStatusSchematic(form, view);
        buildStatusPanels(form, view);
    }
}

} // namespace main_window::form
