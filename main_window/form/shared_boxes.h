#pragma once
// The arrays that several tabs share, one element per place (kSingleView,
// kDualView, kGeneralElement, kDeviceSetupElement in control_names.h), and
// the lblnvs captions of the General, Input/Output and Jumpers tabs.
// Each control the window's code works on is named here once.

#include "main_window/form/control_names.h"

namespace main_window::form::shared {

WSHP_CONTROL_ARRAY(CommandButton, cmdClearFaults);
WSHP_CONTROL_ARRAY(Label, lblLongRange);
WSHP_CONTROL_ARRAY(Label, lblShortRange);
WSHP_CONTROL_ARRAY(Label, lblnviSetpoint);
WSHP_CONTROL_ARRAY(Label, lblnviSetptOffset);
WSHP_CONTROL_ARRAY(Label, lblnvs);
WSHP_CONTROL_ARRAY(TextBox, txtCurrentAlarm);
WSHP_CONTROL_ARRAY(TextBox, txtDischAirTemp);
WSHP_CONTROL_ARRAY(TextBox, txtEWT);
WSHP_CONTROL_ARRAY(TextBox, txtLWT);
WSHP_CONTROL_ARRAY(TextBox, txtLonAppVer);
WSHP_CONTROL_ARRAY(TextBox, txtOccClgSpt);
WSHP_CONTROL_ARRAY(TextBox, txtOccHtgSpt);
WSHP_CONTROL_ARRAY(TextBox, txtPreviousAlarm);
WSHP_CONTROL_ARRAY(TextBox, txtStbyClgSpt);
WSHP_CONTROL_ARRAY(TextBox, txtStbyHtgSpt);
WSHP_CONTROL_ARRAY(TextBox, txtUnOccClgSpt);
WSHP_CONTROL_ARRAY(TextBox, txtUnOccHtgSpt);
WSHP_CONTROL_ARRAY(TextBox, txtUnitAppVer);
WSHP_CONTROL_ARRAY(TextBox, txtnciByPassTime);
WSHP_CONTROL_ARRAY(TextBox, txtnviComprEnable);
WSHP_CONTROL_ARRAY(TextBox, txtnviSetpoint);
WSHP_CONTROL_ARRAY(TextBox, txtnviSetptOffset);
WSHP_CONTROL_ARRAY(TextBox, txtnviSpaceTemp);
WSHP_CONTROL_ARRAY(TextBox, txtnvoEffectOccup);
WSHP_CONTROL_ARRAY(TextBox, txtnvoEffectSpt);
WSHP_CONTROL_ARRAY(TextBox, txtnvoFanOnAuto);
WSHP_CONTROL_ARRAY(TextBox, txtnvoHeatCoolAuto);
WSHP_CONTROL_ARRAY(TextBox, txtnvoKRNHPUnitStat);
WSHP_CONTROL_ARRAY(TextBox, txtnvoLocalSpaceTemp);
WSHP_CONTROL_ARRAY(TextBox, txtnvoPumprequest);
WSHP_CONTROL_ARRAY(TextBox, txtnvoSetpoint);
WSHP_CONTROL_ARRAY(TextBox, txtnvoSpaceTemp);
WSHP_CONTROL_ARRAY(TextBox, txtnvoUnitStatus);
WSHP_CONTROL_ARRAY(TextBox, txtnvosetptShift);

} // namespace main_window::form::shared
