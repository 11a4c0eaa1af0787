#pragma once
// The main window's design: every control of fMain, declared per tab as
// data (one file per tab) and built in one pass when the window is made.

namespace platform::ui {
class Form;
}

namespace main_window::form {

// The tabs of tabData; a tab's index is also the read mode of its refresh.
inline constexpr int kTabStatus = 0;
inline constexpr int kTabGeneral = 1;
inline constexpr int kTabDeviceSetup = 2;
inline constexpr int kTabInputOutput = 3;
inline constexpr int kTabJumpers = 4;
inline constexpr int kTabDebug = 5;
inline constexpr int kTabCount = 6;

// Builds every control: the frame (tab container, buttons, lamps, timers,
// menu) first, then each tab.
void buildMainForm(platform::ui::Form& form);

// One per file; each adds its own controls (and draws what is drawn).
void buildFrame(platform::ui::Form& form);
void buildStatusTab(platform::ui::Form& form);
void buildGeneralTab(platform::ui::Form& form);
void buildDeviceSetupTab(platform::ui::Form& form);
void buildInputOutputTab(platform::ui::Form& form);
void buildJumpersTab(platform::ui::Form& form);
void buildDebugTab(platform::ui::Form& form);

} // namespace main_window::form
