// The structured network variable classes: setpoint structure, HVAC status,
// mode, occupancy, schedule event and 64-bit state.

#include "platform/runtime/platform_error.h"
#include "point_cases.h"
#include "points/nv/snvt_hvac_mode.h"
#include "points/nv/snvt_hvac_status.h"
#include "points/nv/snvt_occupancy.h"
#include "points/nv/snvt_state_64.h"
#include "points/nv/snvt_temp_setpt.h"
#include "points/nv/snvt_tod_event.h"
#include "tests/support/points/structured_device.h"

#include <cstdint>
#include <map>
#include <string>

namespace {

using points_fuzz::FuzzInput;

// A single StructuredDevice is shared by every case in this file and built on first use.
points_test::StructuredDevice& device() {
    static points_test::StructuredDevice d;
    return d;
}

// One point per variable, bound once and kept across runs.
template <class Point> Point& bound(const std::string& name) {
    // A map keyed by variable name lets one Point type stand for several variables, as
    // SNVT_temp_setpt does with two. try_emplace default-constructs a point only for a new name,
    // and only that new point is then bound and named.
    static std::map<std::string, Point> points;
    auto [it, added] = points.try_emplace(name);
    if (added) {
        it->second.setDevice(device().device());
        it->second.setNvName(name);
    }
    return it->second;
}

template <class Point, class Assign> void drive(const char* name, const FuzzInput& in, Assign assign) {
    Point& point = bound<Point>(name);
    points_fuzz::script(device().faults(), "NetworkVariable", name, in);
    point.ReadNV();
    points_fuzz::expectUnchanged(point.Changed(), "ReadNV");
    // The assignment runs only when the kAssign bit is set; the write below runs either way.
    if (in.flags & points_fuzz::kAssign)
        assign(point);
    point.WriteNV();
    points_fuzz::expectUnchanged(point.Changed(), "WriteNV");
}

std::uint8_t code(const FuzzInput& in) {
    // This derives a byte code from the flags. For example, flags 0x10 gives 0x10 ^ 0x5A = 0x4A,
    // and flags 0 gives 0x5A.
    return static_cast<std::uint8_t>(in.flags ^ 0x5A);
}

const points_fuzz::Register nvStructuredCases({
    // Both setpoint variables: only "nvoSetptShift" takes the offset.
    {"SNVT_temp_setpt",
     [](const FuzzInput& in) {
         // Both setpoint variables: only "nvoSetptShift" takes the offset.
         const char* name = in.flags & 0x80 ? "nvoSetptShift" : "nvoSetptCopy";
         // The occupied cooling setpoint takes the value and the standby heating setpoint takes
         // its negation, so 21.5 assigns 21.5 and -21.5.
         drive<points::nv::SNVT_temp_setpt>(name, in, [&](auto& p) {
             p.setoccupied_cool(in.value);
             p.setstandby_heat(-in.value);
         });
         // Looking up the same name returns the map entry drive() just used, so SI is set on that
         // same point.
         auto& point = bound<points::nv::SNVT_temp_setpt>(name);
         point.setSI((in.flags & points_fuzz::kSi) != 0);
         try {
             (void)point.SI();
         } catch (const platform::runtime::PlatformError&) {
         }
     }},
    {"SNVT_hvac_status",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_hvac_status>("nvoUnitStatus", in, [&](auto& p) {
             p.setMode(code(in));
             p.setfan_output(in.value);
         });
     }},
    {"SNVT_hvac_mode",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_hvac_mode>("nviApplicMode", in, [&](auto& p) { p.setValue(code(in)); });
     }},
    {"SNVT_occupancy",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_occupancy>("nviOccManCmd", in, [&](auto& p) { p.setValue(code(in)); });
     }},
    {"SNVT_tod_event",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_tod_event>("nviOccSchedule", in, [&](auto& p) {
             p.setcurrent_state(code(in));
             p.settime_to_next_state(in.value);
         });
     }},
    {"SNVT_state_64",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_state_64>("nvoBinaryIn", in, [&](auto& p) {
             // A positive value sets bit 0 and a negative value sets bit 31; zero clears both.
             p.setBit0(in.value > 0);
             p.setBit31(in.value < 0);
         });
     }},
});

} // namespace
