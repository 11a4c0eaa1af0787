#pragma once
// The tab blocks of RefreshMainForm: each fills its tab from the values the
// device model holds, every step under the refresh's error rule. The frame
// runs a block when the tab shown is its tab.

namespace main_window {

class FMain;
class RefreshRule;

void refreshStatusTab(FMain& window, RefreshRule& rule);
void refreshGeneralTab(FMain& window, RefreshRule& rule);
void refreshDeviceSetupTab(FMain& window, RefreshRule& rule);
void refreshInputOutputTab(FMain& window, RefreshRule& rule);
void refreshJumpersTab(FMain& window, RefreshRule& rule);

} // namespace main_window
