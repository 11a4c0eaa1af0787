// The configuration-property classes, each bound on the demo device.

#include "platform/runtime/platform_error.h"
#include "point_cases.h"
#include "points/cp/scpt_bypass_time.h"
#include "points/cp/scpt_hvac_type.h"
#include "points/cp/scpt_set_pnts.h"
#include "points/cp/scpt_str_asc.h"
#include "points/cp/scpt_time_sec.h"
#include "points/cp/ucpt_boolean.h"
#include "points/cp/ucpt_byte.h"
#include "points/cp/ucpt_soft_jumpers.h"
#include "points/cp/ucpt_temp_dif_p.h"
#include "points/cp/ucpt_temp_p.h"
#include "points/cp/ucpt_ulong.h"
#include "tests/support/demo/demo_device.h"

#include <cmath>
#include <cstdint>

namespace {

using points_fuzz::FuzzInput;
using namespace points::cp;

test_support::DemoDevice& demo() {
    static test_support::DemoDevice d;
    return d;
}

// Each Point type gets one object, built and bound by the static's initialiser on the first call
// only; later calls return that same object and ignore their objIdx and name, so each type must
// always be asked for with the same pair.
template <class Point> Point& bound(std::int16_t objIdx, const char* name) {
    static Point point = [&] {
        Point p;
        p.setDevice(demo().device());
        p.setObjIdx(objIdx);
        p.setCpName(name);
        return p;
    }();
    return point;
}

// SCPTbypassTime is also given the network variable name nviOccManCmd before its property name;
// every other type is bound with property name and index only.
template <> SCPTbypassTime& bound<SCPTbypassTime>(std::int16_t objIdx, const char* name) {
    static SCPTbypassTime point = [&] {
        SCPTbypassTime p;
        p.setDevice(demo().device());
        p.setObjIdx(objIdx);
        p.setNvName("nviOccManCmd");
        p.setCpName(name);
        return p;
    }();
    return point;
}

// A byte from the input's number without undefined conversions.
std::uint8_t byteOf(double value) {
    // Non-finite values give 0, because converting NaN or infinity to an integer is undefined;
    // otherwise fmod keeps the sign and the mask wraps it, so 300.7 gives 44 and -1.5 gives 255.
    return std::isfinite(value)
               ? static_cast<std::uint8_t>(static_cast<std::int64_t>(std::fmod(value, 256.0)) & 0xFF)
               : 0;
}

// Read, then (when asked) assign and write.
template <class Point, class Assign>
Point& drive(std::int16_t objIdx, const char* name, const FuzzInput& in, Assign assign) {
    // The script clears the faults of the previous input and queues this input's failures and
    // answers on the shared demo server before the read consumes them.
    Point& point = bound<Point>(objIdx, name);
    points_fuzz::script(demo().server()->faults(), "ConfigProperty", name, in);
    point.ReadCP();
    points_fuzz::expectUnchanged(point.Changed(), "ReadCP");
    // WriteCP runs even when nothing was assigned, and both it and ReadCP must leave Changed clear
    // or the run aborts.
    if (in.flags & points_fuzz::kAssign)
        assign(point);
    point.WriteCP();
    points_fuzz::expectUnchanged(point.Changed(), "WriteCP");
    return point;
}

template <class Point> void driveTemperature(const char* name, const FuzzInput& in) {
    Point& point = drive<Point>(2, name, in, [&](Point& p) { p.setValue(in.value); });
    // The SI flag is set only after the write, then SI is read; a PlatformError from that read is
    // tolerated and any other exception goes on to the fuzzer.
    point.setSI((in.flags & points_fuzz::kSi) != 0);
    try {
        (void)point.SI();
    } catch (const platform::runtime::PlatformError&) {
    }
}

// Each entry pairs a case name, which POINTS_FUZZ_CASES selects by, with the runner that decoded
// inputs are handed to.
const points_fuzz::Register cpCases({
    {"UCPTtemp_p", [](const FuzzInput& in) { driveTemperature<UCPTtemp_p>("UCPTlowTempProt", in); }},
    {"UCPTtemp_Dif_p", [](const FuzzInput& in) { driveTemperature<UCPTtemp_Dif_p>("UCPToccDiff", in); }},
    {"SCPTsetPnts",
     [](const FuzzInput& in) {
         auto& point = drive<SCPTsetPnts>(2, "SCPTsetPnts", in, [&](SCPTsetPnts& p) {
             // One number fills two fields with opposite signs, so 5 gives standby heat 5 and
             // occupied cool -5.
             p.setstandby_heat(in.value);
             p.setoccupied_cool(-in.value);
         });
         point.setSI((in.flags & points_fuzz::kSi) != 0);
     }},
    {"SCPT_time_sec",
     [](const FuzzInput& in) {
         drive<SCPT_time_sec>(2, "SCPTminSendTime", in, [&](SCPT_time_sec& p) { p.setValue(in.value); });
     }},
    {"SCPTbypassTime",
     [](const FuzzInput& in) {
         drive<SCPTbypassTime>(2, "SCPTbypassTime", in, [&](SCPTbypassTime& p) { p.setValue(in.value); });
     }},
    {"SCPT_str_asc",
     [](const FuzzInput& in) {
         drive<SCPT_str_asc>(2, "SCPTlocation", in, [&](SCPT_str_asc& p) { p.setValue(in.valueText2); });
     }},
    {"UCPT_Byte",
     [](const FuzzInput& in) {
         // This property is bound at object index 1, unlike the other cases, which use 2.
         drive<UCPT_Byte>(1, "SCPTdevMajVer", in, [&](UCPT_Byte& p) { p.setValue(byteOf(in.value)); });
     }},
    {"UCPTulong",
     [](const FuzzInput& in) {
         drive<UCPTulong>(2, "UCPTbrownoutRef", in, [&](UCPTulong& p) { p.setValue(in.value); });
     }},
    {"UCPTsoftJumpers",
     [](const FuzzInput& in) {
         drive<UCPTsoftJumpers>(2, "UCPTsoftJumpers", in, [&](UCPTsoftJumpers& p) {
             // Bit 0 follows the 0x80 flag and bit 15 is set only for a positive value; NaN
             // compares false and clears it.
             p.setBit0((in.flags & 0x80) != 0);
             p.setBit15(in.value > 0);
         });
     }},
    {"SCPThvacType",
     [](const FuzzInput& in) {
         drive<SCPThvacType>(2, "SCPThvacType", in, [&](SCPThvacType& p) {
             // The text and the enum value are both assigned from one input, so they need not
             // agree.
             p.setValue(in.valueText2);
             p.setEnumValue(byteOf(in.value));
         });
     }},
    {"UCPT_Boolean",
     [](const FuzzInput& in) {
         drive<UCPT_Boolean>(2, "UCPTlocSptEnable", in,
                             [&](UCPT_Boolean& p) { p.setValue(byteOf(in.value)); });
     }},
});

} // namespace
