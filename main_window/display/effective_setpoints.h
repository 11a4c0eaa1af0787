#pragma once
// The setpoints the unit works to, derived for the setpoint graph from what
// the device reports: the configured occupancy setpoints, the effective
// occupancy, the setpoint source (local adjustment, long or short range, or
// the remote setpoint with its offset) and the two differentials. The device
// does not report these values itself. Free of the window: plain values in,
// six numbers out, every temperature in the unit the points hold it in.

#include <cstdint>

namespace main_window {

// The six occupancy members, as nciSetpoints and nvoSetptShift carry them.
struct OccupancySetpoints {
    double occupied_cool = 0;
    double unoccupied_cool = 0;
    double standby_cool = 0;
    double occupied_heat = 0;
    double unoccupied_heat = 0;
    double standby_heat = 0;
};

struct EffectiveSetpointInputs {
    std::uint8_t occupancy = 0;      // nvoEffectOccup: 0 occ, 1 unocc, 2 bypass, 3 standby, 255 null
    OccupancySetpoints setpoints;    // nciSetpoints
    std::uint8_t localSptEnable = 0; // nciLocSptEnable: 1 local, anything else remote
    bool longRange = false;          // nvoBinaryIn.Bit4: the local setpoint is absolute
    double localSetpoint = 0;        // nvoSetpoint
    OccupancySetpoints shift;        // nvoSetptShift
    double remoteSetpoint = 0;       // nviSetPoint
    double remoteOffset = 0;         // nviSetptOffset
    double occDiff = 0;              // nciOccDiff
    double unoccDiff = 0;            // nciUnoccDiff
};

struct EffectiveSetpoints {
    double Deadband = 0;
    double EffCoolSP = 0;
    double EffHeatSP = 0;
    double CoolOffSP = 0;
    double HeatOffSP = 0;
    double RefSP = 0;

    bool operator==(const EffectiveSetpoints&) const = default;
};

// ScaleMin and ScaleMax bound the remote setpoint that is taken as given;
// outside them (an invalid temperature included) the midpoint of the
// configured pair stands in. Nothing is clamped or reordered.
EffectiveSetpoints ComputeEffectiveSetpoints(const EffectiveSetpointInputs& in, int ScaleMin, int ScaleMax);

} // namespace main_window
