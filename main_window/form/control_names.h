#pragma once
// How a tab names a control that the window's code works on: one line that
// makes the typed handle and its name from the one identifier, so the name
// the design declares and the name the code reaches cannot differ.

#include "platform/ui/control_ref.h"
#include "platform/ui/controls.h"

// A single control (index -1) and a control array.
#define WSHP_CONTROL(Kind, name)                                                                             \
    inline constexpr platform::ui::ControlRef<platform::ui::Kind> name {                                     \
#name                                                                                                \
    }
#define WSHP_CONTROL_ARRAY(Kind, name)                                                                       \
    inline constexpr platform::ui::ControlArrayRef<platform::ui::Kind> name {                                \
#name                                                                                                \
    }

namespace main_window::form {

// The elements of the arrays that several tabs share: one box or label of
// each Status view, of the General tab and, for the versions and the
// communication times, of the Device Setup tab.
inline constexpr int kSingleView = 0;
inline constexpr int kDualView = 1;
inline constexpr int kGeneralElement = 2;
inline constexpr int kDeviceSetupElement = 3;

// What a box shows until the first refresh of its tab.
inline constexpr const char* kDesignText = "---";
// The Tag of an input box while the user is in it; the refresh leaves a box
// so marked alone where its tab says so.
inline constexpr const char* kBusyTag = "Busy";

} // namespace main_window::form
