#pragma once
// The window's input boxes other than the configuration boxes, written out
// here apart from the program's tables, so a box missing from a table, there
// twice, or bound to another row's list, elements or member fails the tests
// that walk these rows.

#include "points/cp/scpt_set_pnts.h"

namespace input_box_rows {

// A combo box and the items of its list, in order.
struct Combo {
    const char* box;
    const char* items; // "|" between items
};
inline constexpr Combo kCombos[] = {
    {"cboMaster_Slave", "Master|Slave"},
    {"cbonciLocSptEnable", "Disable|Enable"},
    {"cbonviApplicMode", "Auto|Heating|Cooling|Off|Fan Only|Dehumid|Null"},
    {"cbonviAuxHeatEnable", "Disable|Enable|Null"},
    {"cbonviComprEnable", "Disable|Enable|Null"},
    {"cbonviEnergyHoldOff", "Disable|Enable|Null"},
    {"cbonviFanOnAuto", "Auto|On|Null"},
    {"cbonviHumidistat", "Dry|Humid|Null"},
    {"cbonviOccManCmd", "Occupied|Unoccupied|Bypass|Standby|Null"},
    {"cbonviOccSchedule", "Occupied|Unoccupied|Standby|Null"},
    {"cbonviOccSensor", "Occupied|Unoccupied|Null"},
};

// A box of one point outside the configuration table and the setpoints: its
// elements (-1 to -1 for a single box) and whether it holds a number.
struct OtherInput {
    const char* box;
    int first;
    int last;
    bool number;
};
inline constexpr OtherInput kOtherInputs[] = {
    {"txtnciByPassTime", 0, 2, true}, {"txtnciLocation", -1, -1, false}, {"txtnciMinOutTm", 3, 3, true},
    {"txtnciRcvHrtBt", 3, 3, true},   {"txtnciSndHrtBt", 3, 3, true},    {"txtnviSetpoint", 0, 2, true},
    {"txtnviSpaceTemp", 0, 2, true},  {"txtnviSetptOffset", 0, 2, true},
};

// An occupancy setpoint box (elements 0 to 2) and the member of the
// setpoints it edits.
struct Setpoint {
    const char* box;
    double (points::cp::SCPTsetPnts::*edits)() const;
    const char* member;
};
inline constexpr Setpoint kSetpoints[] = {
    {"txtOccClgSpt", &points::cp::SCPTsetPnts::occupied_cool, "occupied_cool"},
    {"txtStbyClgSpt", &points::cp::SCPTsetPnts::standby_cool, "standby_cool"},
    {"txtUnOccClgSpt", &points::cp::SCPTsetPnts::unoccupied_cool, "unoccupied_cool"},
    {"txtOccHtgSpt", &points::cp::SCPTsetPnts::occupied_heat, "occupied_heat"},
    {"txtStbyHtgSpt", &points::cp::SCPTsetPnts::standby_heat, "standby_heat"},
    {"txtUnOccHtgSpt", &points::cp::SCPTsetPnts::unoccupied_heat, "unoccupied_heat"},
};
inline constexpr int kSetpointElements = 3;

} // namespace input_box_rows
