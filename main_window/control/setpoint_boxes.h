#pragma once
// The six occupancy setpoint boxes (an array each: 0 and 1 on the Status
// pictures, 2 on the General tab) and the pair rules that keep every cooling
// setpoint a differential plus a margin above the heating setpoint of its
// mode. The differential boxes of the Device Setup tab check the same pairs
// from the other side.

#include "device/vantorx_wshp.h"
#include "platform/ui/control_ref.h"
#include "platform/ui/controls.h"

#include <memory>
#include <span>

namespace main_window {

class FMain;

// Added to the differential in both unit systems.
inline constexpr double kPairMargin = 0.9;

// A differential fits a pair when cool - heat - margin is at least it.
bool differentialFits(double cool, double heat, double differential);
// A cooling setpoint fits when it is at least (differential + heating) +
// margin; a heating one when it is at most (cooling - differential) - margin.
bool setpointFits(bool cooling, double value, double partner, double differential);

struct SetpointMember {
    double (points::cp::SCPTsetPnts::*get)() const;
    void (points::cp::SCPTsetPnts::*set)(double);
};

struct SetpointBox {
    platform::ui::ControlArrayRef<platform::ui::TextBox> box;
    SetpointMember edited;
    SetpointMember partner;
    bool cooling;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> (device::VANTORXWSHP::*differential)() const;
    const char* firstLine; // the refusal's two lines
    const char* secondLine;
};

std::span<const SetpointBox> setpointBoxes();

// The setpoint range, absolute Fahrenheit.
inline constexpr double kSetpointMaximum = 95;
inline constexpr double kSetpointMinimum = 50;

// Validate of element index of box: clamp, pair rule, then write or refuse.
void validateSetpointBox(FMain& window, const SetpointBox& box, int index);

} // namespace main_window
