#pragma once
// The frame around the tabs: the menu, the tab container, the button row with
// its lamps, and the timers.
// Each control the window's code works on is named here once.

#include "main_window/form/control_names.h"

namespace main_window::form::frame {

WSHP_CONTROL(CommandButton, cmdAbout);
WSHP_CONTROL(CommandButton, cmdExit);
WSHP_CONTROL(CommandButton, cmdOneOrTwo);
WSHP_CONTROL(CommandButton, cmdRefresh);
WSHP_CONTROL(Menu, mnuAbout);
WSHP_CONTROL(Menu, mnuHelp);
WSHP_CONTROL_ARRAY(PictureBox, picNetworkTraffic);
WSHP_CONTROL(TabContainer, tabData);
WSHP_CONTROL(Timer, tmrActivity);
WSHP_CONTROL(Timer, tmrOverview);
WSHP_CONTROL(Timer, tmrShort);

} // namespace main_window::form::frame
