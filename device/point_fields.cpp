#include "device/point_fields.h"

#include "platform/runtime/conversions.h"

#include <array>

namespace device::detail {
namespace {

using namespace points::nv;
using namespace points::cp;

PointField number(const char* name, double value) {
    return {name, platform::runtime::numberToText(value), value, true};
}

PointField text(const char* name, std::string value) {
    return {name, std::move(value), 0, false};
}

// "Bits" as the digits of the highest bit down to Bit0, the order the
// classes list their members in.
template <class T, std::size_t N>
PointField bitsField(const T& p, const std::array<bool (T::*)() const, N>& getters) {
    std::string digits;
    double value = 0;
    for (auto getter : getters) {
        const bool on = (p.*getter)();
        digits.push_back(on ? '1' : '0');
        value = value * 2 + (on ? 1 : 0);
    }
    return {"Bits", digits, value, false};
}

const std::array<bool (SNVT_state::*)() const, 16> kStateBits{
    &SNVT_state::Bit15, &SNVT_state::Bit14, &SNVT_state::Bit13, &SNVT_state::Bit12,
    &SNVT_state::Bit11, &SNVT_state::Bit10, &SNVT_state::Bit9,  &SNVT_state::Bit8,
    &SNVT_state::Bit7,  &SNVT_state::Bit6,  &SNVT_state::Bit5,  &SNVT_state::Bit4,
    &SNVT_state::Bit3,  &SNVT_state::Bit2,  &SNVT_state::Bit1,  &SNVT_state::Bit0};
const std::array<bool (SNVT_state_64::*)() const, 32> kState64Bits{
    &SNVT_state_64::Bit31, &SNVT_state_64::Bit30, &SNVT_state_64::Bit29, &SNVT_state_64::Bit28,
    &SNVT_state_64::Bit27, &SNVT_state_64::Bit26, &SNVT_state_64::Bit25, &SNVT_state_64::Bit24,
    &SNVT_state_64::Bit23, &SNVT_state_64::Bit22, &SNVT_state_64::Bit21, &SNVT_state_64::Bit20,
    &SNVT_state_64::Bit19, &SNVT_state_64::Bit18, &SNVT_state_64::Bit17, &SNVT_state_64::Bit16,
    &SNVT_state_64::Bit15, &SNVT_state_64::Bit14, &SNVT_state_64::Bit13, &SNVT_state_64::Bit12,
    &SNVT_state_64::Bit11, &SNVT_state_64::Bit10, &SNVT_state_64::Bit9,  &SNVT_state_64::Bit8,
    &SNVT_state_64::Bit7,  &SNVT_state_64::Bit6,  &SNVT_state_64::Bit5,  &SNVT_state_64::Bit4,
    &SNVT_state_64::Bit3,  &SNVT_state_64::Bit2,  &SNVT_state_64::Bit1,  &SNVT_state_64::Bit0};
const std::array<bool (UCPTsoftJumpers::*)() const, 16> kJumperBits{
    &UCPTsoftJumpers::Bit15, &UCPTsoftJumpers::Bit14, &UCPTsoftJumpers::Bit13, &UCPTsoftJumpers::Bit12,
    &UCPTsoftJumpers::Bit11, &UCPTsoftJumpers::Bit10, &UCPTsoftJumpers::Bit9,  &UCPTsoftJumpers::Bit8,
    &UCPTsoftJumpers::Bit7,  &UCPTsoftJumpers::Bit6,  &UCPTsoftJumpers::Bit5,  &UCPTsoftJumpers::Bit4,
    &UCPTsoftJumpers::Bit3,  &UCPTsoftJumpers::Bit2,  &UCPTsoftJumpers::Bit1,  &UCPTsoftJumpers::Bit0};

} // namespace

std::vector<PointField> fieldsOf(const SNVT_temp_p& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_temp_p_US_diff& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_switch& p) {
    return {number("State", p.State()), number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_count& p) {
    return {number("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_str_asc& p) {
    return {text("Value", p.Value())};
}
std::vector<PointField> fieldsOf(const SNVT_temp_setpt& p) {
    return {number("occupied_cool", p.occupied_cool()),     number("unoccupied_cool", p.unoccupied_cool()),
            number("standby_cool", p.standby_cool()),       number("occupied_heat", p.occupied_heat()),
            number("unoccupied_heat", p.unoccupied_heat()), number("standby_heat", p.standby_heat())};
}
std::vector<PointField> fieldsOf(const SNVT_hvac_status& p) {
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
    return {number("current_state", p.current_state()), number("next_state", p.next_state()),
            number("time_to_next_state", p.time_to_next_state())};
}
std::vector<PointField> fieldsOf(const SNVT_state& p) {
    return {bitsField(p, kStateBits)};
}
std::vector<PointField> fieldsOf(const SNVT_state_64& p) {
    return {bitsField(p, kState64Bits)};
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
    return {text("Value", p.Value()), number("EnumValue", p.EnumValue())};
}
std::vector<PointField> fieldsOf(const UCPTsoftJumpers& p) {
    return {bitsField(p, kJumperBits)};
}
std::vector<PointField> fieldsOf(const UCPTulong& p) {
    return {number("Value", p.Value())};
}

} // namespace device::detail
