#pragma once
// The steps every refresh runs between the Master enforcement and the tab
// blocks: the unit of the temperature points kept in step with the space
// temperature, the installed options decoded, and the one configuration
// property synchronisation after the window loads.

namespace main_window {

class FMain;
class RefreshRule;

// 22 temperature points take nvoSpaceTemp's unit (SI or US) where it differs.
void syncUnits(FMain& window, RefreshRule& rule);

// m_SecondaryHeatOption and m_CoolDehumidOption from nvoBinaryIn bits 20-23.
void decodeOptions(FMain& window, RefreshRule& rule);

// While m_SyncCPsPending: asks the device to synchronise its configuration
// properties, once, and yields. False when the refresh must stop because the
// plug-in ended or the device was rebound during the yield.
bool syncPendingConfigProperties(FMain& window, RefreshRule& rule);

} // namespace main_window
