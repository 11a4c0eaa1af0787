/*
 * Resolves an InputBox against a form. A single box uses its own handle, while an array range
 * looks up each element from first to last before returning the array's shared events, so a
 * missing element raises its error while the handlers are being hung.
 */
#include "main_window/control/input_box.h"

namespace main_window {

using platform::ui::Control;
using platform::ui::ControlArrayRef;
using platform::ui::ControlRef;

InputBox::InputBox(ControlRef<Control> single) : single_(single), array_(single.array()) {}

InputBox::InputBox(ControlArrayRef<Control> array, int first, int last)
    : single_(array[first]), array_(array), first_(first), last_(last) {}

platform::ui::ControlEvents& InputBox::eventsIn(platform::ui::Form& form) const {
    if (first_ < 0)
        return single_.in(form).events();
    for (int index = first_; index <= last_; ++index)
        array_[index].in(form);
    return array_.in(form).events();
}

Control& InputBox::raisedIn(const platform::ui::Form& form, int index) const {
    return first_ < 0 ? single_.in(form) : array_[index].in(form);
}

} // namespace main_window
