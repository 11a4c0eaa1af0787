/*
 * Turns each point class's current values into PointField rows for pointFields(), with one
 * overload per class chosen by the argument's type when an access row asks for fields. A numeric
 * field carries its numberToText text, the number and true. A text field carries the text, 0 and
 * false. A bit set becomes one "Bits" field whose text is its digits and whose number is their
 * value. Fields appear in a fixed order per class, so the fieldsText line for a class always lists
 * them the same way.
 */
#include "device/point_fields.h"

#include "platform/runtime/conversions.h"

#include <cstddef>

namespace device::detail {
namespace {

using namespace points::nv;
using namespace points::cp;

// The text is made from the same double the field stores, so the two always agree.
PointField number(const char* name, double value) {
    return {name, platform::runtime::numberToText(value), value, true};
}

// The number is 0 and the flag is false, so a reader must take the value from the text.
PointField text(const char* name, std::string value) {
    return {name, std::move(value), 0, false};
}

// "Bits" as the digits of the highest bit down to Bit0, and the number they
// make.
template <std::size_t N> PointField bitsField(const points::BitField<N>& bits) {
    // Digits are written from bit N-1 down to bit 0, so for N = 4 with bits 3..0 set to 1, 0, 1, 1
    // the text is "1011" and the number is 11.
    std::string digits;
    double value = 0;
    // Counting n-- > 0 runs n from N-1 to 0 without the unsigned index wrapping below zero.
    for (std::size_t n = N; n-- > 0;) {
        digits.push_back(bits[n] ? '1' : '0');
        value = value * 2 + (bits[n] ? 1 : 0);
    }
    // The flag is false even though the number is filled in, as for a text field.
    return {"Bits", digits, value, false};
}

} // namespace

std::vector<PointField> fieldsOf(const SNVT_temp_p& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_temp_p_US_diff& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_switch& p) {
    // Two fields, State before Value.
    return {number("State", p.State()), number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_count& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_str_asc& p) {
    return {text("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_temp_setpt& p) {
    // Six setpoints: the cooling ones first (occupied, unoccupied, standby), then the heating ones
    // in the same order.
    return {number("occupied_cool", p.occupied_cool()),     number("unoccupied_cool", p.unoccupied_cool()),
            number("standby_cool", p.standby_cool()),       number("occupied_heat", p.occupied_heat()),
            number("unoccupied_heat", p.unoccupied_heat()), number("standby_heat", p.standby_heat())};
}
std::vector<PointField> fieldsOf(const SNVT_hvac_status& p) {
    // Output levels and the alarm come first, and the mode is last.
    return {number("heat_output_primary", p.heat_output_primary()),
            number("heat_output_secondary", p.heat_output_secondary()),
            number("cool_output", p.cool_output()),
            number("econ_output", p.econ_output()),
            number("fan_output", p.fan_output()),
            number("in_alarm", p.in_alarm()),
            number("Mode", p.Mode())};
}
std::vector<PointField> fieldsOf(const SNVT_hvac_mode& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_occupancy& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_tod_event& p) {
    // The current state, the next state and the time until it, in that order.
    return {number("current_state", p.current_state()), number("next_state", p.next_state()),
            number("time_to_next_state", p.time_to_next_state())};
}
std::vector<PointField> fieldsOf(const SNVT_state& p) {
    // This gives one Bits field, with as many digits as Bits() has bits.
    return {bitsField(p.Bits())};
}
std::vector<PointField> fieldsOf(const SNVT_state_64& p) {
    // This gives the same single Bits field, with a digit for each bit of this wider set.
    return {bitsField(p.Bits())};
}
std::vector<PointField> fieldsOf(const UNVT_Byte& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const UCPTtemp_p& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const UCPTtemp_Dif_p& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SCPTsetPnts& p) {
    // The same six fields, in the same order, as the variable SNVT_temp_setpt.
    return {number("occupied_cool", p.occupied_cool()),     number("unoccupied_cool", p.unoccupied_cool()),
            number("standby_cool", p.standby_cool()),       number("occupied_heat", p.occupied_heat()),
            number("unoccupied_heat", p.unoccupied_heat()), number("standby_heat", p.standby_heat())};
}
std::vector<PointField> fieldsOf(const SCPT_time_sec& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SCPTbypassTime& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SCPT_str_asc& p) {
    return {text("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const UCPT_Byte& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const UCPT_Boolean& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SCPThvacType& p) {
    // This gives both the text of the type and its enumeration number, as two fields.
    return {text("Value", p.Value()), number("EnumValue", p.EnumValue())};
}
std::vector<PointField> fieldsOf(const UCPTsoftJumpers& p) {
    // The jumpers come out as one Bits field, highest bit first.
    return {bitsField(p.Bits())};
}
std::vector<PointField> fieldsOf(const UCPTulong& p) {
    // A single numeric Value field.
    return {number("Value", p.Value())};
}

} // namespace device::detail
