#pragma once
// The tab blocks of RefreshMainForm, one per tab of tabs.def: each fills its
// tab from the values the device model holds, every step under the refresh's
// error rule. The frame runs a block when the tab shown is its tab.

namespace main_window {

class FMain;
class RefreshRule;

#define WSHP_TAB(name, ...) void refresh##name##Tab(FMain& window, RefreshRule& rule);
#include "main_window/form/tabs.def"
#undef WSHP_TAB

} // namespace main_window
