#pragma once
// The boxes that show a switch point (state and level) as text, filled under
// the refresh's error rule the way the rule's own tests are made, so that a
// point that is not there leads to the text its Part names.

#include "device/vantorx_wshp.h"
#include "platform/ui/control_ref.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace main_window {

class FMain;
class RefreshRule;

namespace display {

struct TwoPositionTexts;

using SwitchPoint = std::shared_ptr<points::nv::SNVT_switch> (device::VANTORXWSHP::*)() const;

// The two-position texts, test by test: each test reads the point anew, and a
// test that fails counts as met, so its text is written (a missing point
// shows the off text).
void showTwoPosition(FMain& window, RefreshRule& rule, platform::ui::ControlRef<platform::ui::Control> box,
                     const TwoPositionTexts& texts, SwitchPoint point);

// nviComprEnable's state and level, read in one step: the decision on them
// is one selection, so a missing point writes nothing and is logged once.
struct FlowReading {
    std::int16_t state;
    double value;
};
std::optional<FlowReading> readFlow(FMain& window, RefreshRule& rule);

} // namespace display
} // namespace main_window
