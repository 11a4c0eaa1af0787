#pragma once
// The General tab's own controls: the command combo boxes, the range frames,
// the setpoint graph and the boxes only this tab shows.
// Each control the window's code works on is named here once.

#include "main_window/form/control_names.h"

namespace main_window::form::general {

WSHP_CONTROL_ARRAY(PictureBox, Picture2);
// The command combo boxes, one line each in general_combos.def.
#define GENERAL_COMBO(box, ...) WSHP_CONTROL(ComboBox, box);
#include "main_window/form/general_combos.def"
#undef GENERAL_COMBO
WSHP_CONTROL(Frame, fraLongRange);
WSHP_CONTROL(Frame, fraShortRange);
WSHP_CONTROL(Label, lblMax);
WSHP_CONTROL(Label, lblMin);
WSHP_CONTROL_ARRAY(Label, lblnvoSP);
WSHP_CONTROL(Line, lnScale);
WSHP_CONTROL_ARRAY(Line, lnSetpoint);
WSHP_CONTROL(PictureBox, picSetpointGraph);
WSHP_CONTROL(Shape, shpSetPoint);
WSHP_CONTROL(TextBox, txtnvoHumidistat_gen);
WSHP_CONTROL(TextBox, txtnvoSuctionTemp1);
WSHP_CONTROL(TextBox, txtnvoSuctionTemp2);

} // namespace main_window::form::general
