#pragma once
// Where the unit's setpoint comes from (the network, or the room sensor's
// adjustment in its long or short range) and the setpoint shift in force:
// the same rule on the Status tab and on the General tab, each with its own
// boxes. Both run every step under the refresh's error rule.

namespace main_window {

class FMain;
class RefreshRule;

// Status tab, set m_StatusIndex: the remote and local sensor boxes (space
// temperatures, setpoints, offset), then the source and the shift.
void showSetpointSourceStatus(FMain& window, RefreshRule& rule);

// General tab, set 2: local setpoint, remote setpoint (unless being edited),
// the source with its two frames, the shift, the offset (unless being
// edited) and the local setpoint enable box (unless being edited).
void showSetpointSourceGeneral(FMain& window, RefreshRule& rule);

} // namespace main_window
