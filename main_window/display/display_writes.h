#pragma once
// The display's writes into controls, each one statement under the refresh's
// error rule: the text is computed and the control fetched inside the step,
// so a failing read or a missing control is logged and nothing is written.

#include "main_window/display/refresh_rule.h"
#include "main_window/form/control_names.h"
#include "main_window/window/f_main.h"
#include "platform/ui/controls.h"

#include <string>

namespace main_window::display {

// The Tag of a box the user is editing.
inline constexpr const char* kBusy = form::kBusyTag;

using platform::ui::ControlRef;

// Whether the user is out of the box, so the refresh may write it; a Tag
// that cannot be read counts as not busy.
inline bool notBusy(FMain& window, RefreshRule& rule, ControlRef<platform::ui::Control> box) {
    return rule.test([&] { return window.ctl(box).Tag() != kBusy; });
}

// Text of a text box, or of a combo box's edit field.
template <class F>
void writeText(FMain& window, RefreshRule& rule, ControlRef<platform::ui::Control> box, F&& text) {
    rule.step([&] {
        auto& control = window.ctl(box);
        std::string value = text();
        if (control.kind() == platform::ui::ControlKind::ComboBox)
            static_cast<platform::ui::ComboBox&>(control).setText(std::move(value));
        else
            dynamic_cast<platform::ui::TextBox&>(control).setText(std::move(value));
    });
}

template <class F>
void writeCaption(FMain& window, RefreshRule& rule, ControlRef<platform::ui::Label> label, F&& caption) {
    rule.step([&] { window.ctl(label).setCaption(caption()); });
}

inline void show(FMain& window, RefreshRule& rule, ControlRef<platform::ui::Control> control, bool visible) {
    rule.step([&] { window.ctl(control).setVisible(visible); });
}

} // namespace main_window::display
