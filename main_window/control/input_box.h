#pragma once
// A box the input handlers hang on, by its typed handle: a single box, or
// elements first to last of a box array, which all raise the array's
// handlers with their index.

#include "platform/ui/control_ref.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace main_window {

class InputBox {
  public:
    // A single box.
    explicit InputBox(platform::ui::ControlRef<platform::ui::Control> single);
    // Elements first to last of an array.
    InputBox(platform::ui::ControlArrayRef<platform::ui::Control> array, int first, int last);

    // The handlers. A box the design lacks is error 438 (no such control)
    // or 340 (no such element): a missing box is never left without its
    // handlers in silence.
    platform::ui::ControlEvents& eventsIn(platform::ui::Form& form) const;
    // The box that raised an event with `index` (-1 from a single box).
    platform::ui::Control& raisedIn(const platform::ui::Form& form, int index) const;

  private:
    platform::ui::ControlRef<platform::ui::Control> single_;
    platform::ui::ControlArrayRef<platform::ui::Control> array_;
    int first_ = -1;
    int last_ = -1;
};

} // namespace main_window
