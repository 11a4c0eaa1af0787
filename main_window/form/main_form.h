#pragma once
// The main window's design: every control of fMain, declared per tab as
// data (one file per tab) and built in one pass when the window is made.

namespace platform::ui {
class Form;
}

namespace main_window::form {

// The tabs of tabData (tabs.def); a tab's index is also the read mode of its
// refresh.
enum : int {
#define WSHP_TAB(name, ...) kTab##name,
#include "main_window/form/tabs.def"
#undef WSHP_TAB
    kTabCount
};

// Builds every control: the frame (tab container, buttons, lamps, timers,
// menu) first, then each tab.
void buildMainForm(platform::ui::Form& form);

// One per file; each adds its own controls (and draws what is drawn).
void buildFrame(platform::ui::Form& form);
#define WSHP_TAB(name, ...) void build##name##Tab(platform::ui::Form& form);
#include "main_window/form/tabs.def"
#undef WSHP_TAB

} // namespace main_window::form
