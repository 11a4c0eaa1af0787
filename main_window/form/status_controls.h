#pragma once
// The Status tab's own controls: the two compressor views, the schematic's
// shapes, lines and pictures, and the boxes only the Status views show (element
// 0 on the single view, 1 on the dual view).
// Each control the window's code works on is named here once.

#include "main_window/form/control_names.h"

namespace main_window::form::status {

WSHP_CONTROL_ARRAY(Line, EvaporatorFill);
WSHP_CONTROL_ARRAY(Label, lbl1);
WSHP_CONTROL(Label, lblAuxHeatStat);
WSHP_CONTROL_ARRAY(Label, lblHydroCoolVlv);
WSHP_CONTROL_ARRAY(Label, lblPumpRequest);
WSHP_CONTROL_ARRAY(Label, lblSecondaryHeat);
WSHP_CONTROL_ARRAY(PictureBox, picCondensateOvrFlw);
WSHP_CONTROL(PictureBox, picDualCompressorSystem);
WSHP_CONTROL_ARRAY(PictureBox, picFanGreen);
WSHP_CONTROL_ARRAY(PictureBox, picReversingValveActive);
WSHP_CONTROL(PictureBox, picSingleCompressorSystem);
WSHP_CONTROL_ARRAY(Shape, shpCompressorColor1);
WSHP_CONTROL_ARRAY(Shape, shpCompressorLineIn);
WSHP_CONTROL_ARRAY(Shape, shpCompressorLineOut);
WSHP_CONTROL_ARRAY(Shape, shpCompressorTopColor);
WSHP_CONTROL_ARRAY(Shape, shpCondenserColor);
WSHP_CONTROL_ARRAY(Shape, shpCondensorLine);
WSHP_CONTROL_ARRAY(Line, shpElecHeatbg);
WSHP_CONTROL(Line, shpElectricHeat);
WSHP_CONTROL_ARRAY(Shape, shpEvaporatorLine);
WSHP_CONTROL_ARRAY(TextBox, txtComp1Capacity);
WSHP_CONTROL_ARRAY(TextBox, txtFanSpeed);
WSHP_CONTROL_ARRAY(TextBox, txtHydroCoolVlv);
WSHP_CONTROL_ARRAY(TextBox, txtOccManCmd);
WSHP_CONTROL_ARRAY(TextBox, txtSecondaryHeat);
WSHP_CONTROL_ARRAY(TextBox, txtnviApplicMode);
WSHP_CONTROL_ARRAY(TextBox, txtnviOccSch);
WSHP_CONTROL_ARRAY(TextBox, txtnviOccSensor);
WSHP_CONTROL_ARRAY(TextBox, txtnvoHumidistat_stat);

} // namespace main_window::form::status
