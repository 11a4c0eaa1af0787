#pragma once
// The Master/Slave soft jumper as both the Device Setup and the Jumpers tab
// show it: txtSoftwareJumper(0), lblSoftwareJumper(0) and cboMaster_Slave,
// written in that order whatever the combo's Tag (the refresh sets a Slave
// unit back to Master before the tabs are filled, so this shows the truth).

namespace main_window {

class FMain;
class RefreshRule;

void showMasterSlave(FMain& window, RefreshRule& rule);

} // namespace main_window
