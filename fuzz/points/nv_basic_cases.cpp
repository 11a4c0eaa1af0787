// The network variable classes of the point contract and the simpler types.

#include "platform/runtime/platform_error.h"
#include "point_cases.h"
#include "points/nv/snvt_count.h"
#include "points/nv/snvt_lev_percent.h"
#include "points/nv/snvt_state.h"
#include "points/nv/snvt_str_asc.h"
#include "points/nv/snvt_switch.h"
#include "points/nv/snvt_temp_p.h"
#include "points/nv/snvt_temp_p_us_diff.h"
#include "points/nv/snvt_time_min.h"
#include "points/nv/snvt_time_sec.h"
#include "points/nv/unvt_byte.h"
#include "tests/support/points/nv_test_device.h"

#include <cstdint>

namespace {

using points_fuzz::FuzzInput;
using test_support::NvTestDevice;

// One NvTestDevice is built on the first call and shared by every case in this file, so each run's
// script() has to reset its fault rules before the case drives a point.
NvTestDevice& device() {
    static NvTestDevice d;
    return d;
}

// Each Point type gets one static instance, which is bound and named only on the first call. A
// later call with a different name still returns that first point, so each type must always be
// driven with the same variable name.
template <class Point> Point& bound(const char* name) {
    static Point point = [name] {
        Point p;
        p.setDevice(device().device());
        p.setNvName(name);
        return p;
    }();
    return point;
}

// Read, then (when asked) assign and write; the value let may raise.
template <class Point, class Assign> void drive(const char* name, const FuzzInput& in, Assign assign) {
    Point& point = bound<Point>(name);
    // The answers and injected failures are scripted before ReadNV, so the read sees this input's
    // texts and faults.
    points_fuzz::script(device().faults(), "NetworkVariable", name, in);
    // ReadNV and WriteNV are expected not to throw, so nothing here catches their errors; anything
    // that escapes ends the fuzz run.
    point.ReadNV();
    points_fuzz::expectUnchanged(point.Changed(), "ReadNV");
    if (in.flags & points_fuzz::kAssign) {
        // Only the assignment is guarded, because a value setter may raise a PlatformError on
        // input it rejects, and the write below should still run.
        try {
            assign(point);
        } catch (const platform::runtime::PlatformError&) {
        }
    }
    // The write runs whether or not a value was assigned; without kAssign it sends back what the
    // read left.
    point.WriteNV();
    points_fuzz::expectUnchanged(point.Changed(), "WriteNV");
}

template <class Point> void driveTemperature(const char* name, const FuzzInput& in) {
    drive<Point>(name, in, [&](Point& p) { p.setValue(in.value); });
    // bound() returns the same static point that drive() used, so the SI setting applies to the
    // point that was just read and written.
    Point& point = bound<Point>(name);
    // The kSi bit chooses the unit system, and SI() is then read back, with any PlatformError it
    // raises ignored.
    point.setSI((in.flags & points_fuzz::kSi) != 0);
    try {
        (void)point.SI();
    } catch (const platform::runtime::PlatformError&) {
    }
}

// The cases are added to the shared table during static initialisation, each under the class name
// that POINTS_FUZZ_CASES can select.
const points_fuzz::Register nvBasicCases({
    {"SNVT_temp_p",
     [](const FuzzInput& in) { driveTemperature<points::nv::SNVT_temp_p>(NvTestDevice::kTemp, in); }},
    {"SNVT_temp_p_US_diff",
     [](const FuzzInput& in) {
         driveTemperature<points::nv::SNVT_temp_p_US_diff>(NvTestDevice::kTempDiff, in);
     }},
    {"SNVT_switch",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_switch>(NvTestDevice::kSwitch, in, [&](auto& p) {
             p.setValue(in.value);
             // Bit 0x80 of the flags picks the state. For example, flags 0x90 (kAssign plus 0x80)
             // assigns state -1, and flags 0x10 assigns state 1.
             p.setState(static_cast<std::int16_t>(in.flags & 0x80 ? -1 : 1));
         });
     }},
    {"SNVT_state",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_state>(NvTestDevice::kState, in, [&](auto& p) {
             // A positive value sets bit 0 and a negative value sets bit 15, so a value of 0
             // clears both.
             p.setBit0(in.value > 0);
             p.setBit15(in.value < 0);
         });
     }},
    {"SNVT_count",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_count>(NvTestDevice::kCount, in, [&](auto& p) { p.setValue(in.value); });
     }},
    {"SNVT_str_asc",
     [](const FuzzInput& in) {
         // The text assigned is valueText2, the one the second Value get returns.
         drive<points::nv::SNVT_str_asc>(NvTestDevice::kText, in,
                                         [&](auto& p) { p.setValue(in.valueText2); });
     }},
    {"SNVT_time_min",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_time_min>(NvTestDevice::kTimeMin, in, [&](auto& p) { p.setValue(in.value); });
     }},
    {"SNVT_time_sec",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_time_sec>(NvTestDevice::kTimeSec, in, [&](auto& p) { p.setValue(in.value); });
     }},
    {"SNVT_lev_percent",
     [](const FuzzInput& in) {
         drive<points::nv::SNVT_lev_percent>(NvTestDevice::kLevel, in,
                                             [&](auto& p) { p.setValue(in.value); });
     }},
    {"UNVT_Byte",
     [](const FuzzInput& in) {
         // This type takes the flags byte itself instead of value; for example, flags 0x10 assigns
         // 16.
         drive<points::nv::UNVT_Byte>(NvTestDevice::kByte, in,
                                      [&](auto& p) { p.setValue(static_cast<std::uint8_t>(in.flags)); });
     }},
});

} // namespace
