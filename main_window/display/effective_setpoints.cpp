#include "main_window/display/effective_setpoints.h"

namespace main_window {

namespace {
constexpr std::uint8_t kOccupied = 0;
constexpr std::uint8_t kUnoccupied = 1;
constexpr std::uint8_t kStandby = 3;
constexpr std::uint8_t kLocalEnabled = 1;

// The configured pair of an occupancy; bypass, null and unknown codes run
// as occupied.
struct Pair {
    double cool;
    double heat;
};

Pair pairOf(const OccupancySetpoints& s, std::uint8_t occupancy) {
    switch (occupancy) {
    case kUnoccupied:
        return {s.unoccupied_cool, s.unoccupied_heat};
    case kStandby:
        return {s.standby_cool, s.standby_heat};
    default:
        return {s.occupied_cool, s.occupied_heat};
    }
}
} // namespace

EffectiveSetpoints ComputeEffectiveSetpoints(const EffectiveSetpointInputs& in, int ScaleMin, int ScaleMax) {
    EffectiveSetpoints out;
    const bool unoccupied = in.occupancy == kUnoccupied;
    const Pair configured = pairOf(in.setpoints, in.occupancy);
    out.Deadband = configured.cool - configured.heat;
    const double half = out.Deadband / 2;

    if (in.localSptEnable == kLocalEnabled && in.longRange) {
        // The local setpoint is absolute: the deadband sits around it, except
        // unoccupied, where the unit runs to the unoccupied pair.
        out.RefSP = in.localSetpoint;
        if (unoccupied) {
            out.EffCoolSP = in.setpoints.unoccupied_cool;
            out.EffHeatSP = in.setpoints.unoccupied_heat;
        } else {
            out.EffCoolSP = half + in.localSetpoint;
            out.EffHeatSP = in.localSetpoint - half;
        }
    } else if (in.localSptEnable == kLocalEnabled) {
        // Short range: the device's shift moves the configured pair; the
        // unoccupied pair is never shifted.
        if (unoccupied) {
            out.EffCoolSP = configured.cool;
            out.EffHeatSP = configured.heat;
        } else {
            const Pair shift = pairOf(in.shift, in.occupancy);
            out.EffCoolSP = configured.cool + shift.cool;
            out.EffHeatSP = configured.heat + shift.heat;
        }
        out.RefSP = out.EffCoolSP - half;
    } else {
        // Remote: the remote setpoint plus its offset is the middle of the
        // deadband; unoccupied runs to its own pair and the offset moves only
        // the reference.
        double base = 0;
        if (unoccupied) {
            out.EffCoolSP = in.setpoints.unoccupied_cool;
            out.EffHeatSP = in.setpoints.unoccupied_heat;
            base = out.EffCoolSP - half;
        } else {
            const bool valid = ScaleMin <= in.remoteSetpoint && in.remoteSetpoint <= ScaleMax;
            base = valid ? in.remoteSetpoint : configured.cool - half;
            out.EffCoolSP = (base + in.remoteOffset) + half;
            out.EffHeatSP = (base + in.remoteOffset) - half;
        }
        out.RefSP = base + in.remoteOffset;
    }

    const double differential = unoccupied ? in.unoccDiff : in.occDiff;
    out.CoolOffSP = out.EffCoolSP - differential;
    out.HeatOffSP = out.EffHeatSP + differential;
    return out;
}

} // namespace main_window
