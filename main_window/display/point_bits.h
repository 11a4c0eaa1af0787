#pragma once
// The bit members of the device's state points by number, so the display's
// bit tables can name a bit as data. Each read goes through the model anew,
// as the display reads every value: a missing point raises 91.

#include "device/vantorx_wshp.h"
#include "platform/runtime/checked_ref.h"

#include <array>

namespace main_window::bits {

using InBit = bool (points::nv::SNVT_state_64::*)() const;
using OutBit = bool (points::nv::SNVT_state::*)() const;
using SoftBit = bool (points::cp::UCPTsoftJumpers::*)() const;

// Bit0 first.
inline constexpr std::array<InBit, 32> kBinaryIn{
    &points::nv::SNVT_state_64::Bit0,  &points::nv::SNVT_state_64::Bit1,  &points::nv::SNVT_state_64::Bit2,
    &points::nv::SNVT_state_64::Bit3,  &points::nv::SNVT_state_64::Bit4,  &points::nv::SNVT_state_64::Bit5,
    &points::nv::SNVT_state_64::Bit6,  &points::nv::SNVT_state_64::Bit7,  &points::nv::SNVT_state_64::Bit8,
    &points::nv::SNVT_state_64::Bit9,  &points::nv::SNVT_state_64::Bit10, &points::nv::SNVT_state_64::Bit11,
    &points::nv::SNVT_state_64::Bit12, &points::nv::SNVT_state_64::Bit13, &points::nv::SNVT_state_64::Bit14,
    &points::nv::SNVT_state_64::Bit15, &points::nv::SNVT_state_64::Bit16, &points::nv::SNVT_state_64::Bit17,
    &points::nv::SNVT_state_64::Bit18, &points::nv::SNVT_state_64::Bit19, &points::nv::SNVT_state_64::Bit20,
    &points::nv::SNVT_state_64::Bit21, &points::nv::SNVT_state_64::Bit22, &points::nv::SNVT_state_64::Bit23,
    &points::nv::SNVT_state_64::Bit24, &points::nv::SNVT_state_64::Bit25, &points::nv::SNVT_state_64::Bit26,
    &points::nv::SNVT_state_64::Bit27, &points::nv::SNVT_state_64::Bit28, &points::nv::SNVT_state_64::Bit29,
    &points::nv::SNVT_state_64::Bit30, &points::nv::SNVT_state_64::Bit31};
inline constexpr std::array<OutBit, 16> kBinaryOut{
    &points::nv::SNVT_state::Bit0,  &points::nv::SNVT_state::Bit1,  &points::nv::SNVT_state::Bit2,
    &points::nv::SNVT_state::Bit3,  &points::nv::SNVT_state::Bit4,  &points::nv::SNVT_state::Bit5,
    &points::nv::SNVT_state::Bit6,  &points::nv::SNVT_state::Bit7,  &points::nv::SNVT_state::Bit8,
    &points::nv::SNVT_state::Bit9,  &points::nv::SNVT_state::Bit10, &points::nv::SNVT_state::Bit11,
    &points::nv::SNVT_state::Bit12, &points::nv::SNVT_state::Bit13, &points::nv::SNVT_state::Bit14,
    &points::nv::SNVT_state::Bit15};
inline constexpr std::array<SoftBit, 16> kSoftJumpers{
    &points::cp::UCPTsoftJumpers::Bit0,  &points::cp::UCPTsoftJumpers::Bit1,
    &points::cp::UCPTsoftJumpers::Bit2,  &points::cp::UCPTsoftJumpers::Bit3,
    &points::cp::UCPTsoftJumpers::Bit4,  &points::cp::UCPTsoftJumpers::Bit5,
    &points::cp::UCPTsoftJumpers::Bit6,  &points::cp::UCPTsoftJumpers::Bit7,
    &points::cp::UCPTsoftJumpers::Bit8,  &points::cp::UCPTsoftJumpers::Bit9,
    &points::cp::UCPTsoftJumpers::Bit10, &points::cp::UCPTsoftJumpers::Bit11,
    &points::cp::UCPTsoftJumpers::Bit12, &points::cp::UCPTsoftJumpers::Bit13,
    &points::cp::UCPTsoftJumpers::Bit14, &points::cp::UCPTsoftJumpers::Bit15};

inline bool binaryIn(const device::VANTORXWSHP& model, int bit) {
    return (platform::runtime::checked(model.nvoBinaryIn()).*kBinaryIn.at(bit))();
}
inline bool binaryOut(const device::VANTORXWSHP& model, int bit) {
    return (platform::runtime::checked(model.nvoBinaryOut()).*kBinaryOut.at(bit))();
}
inline bool softJumper(const device::VANTORXWSHP& model, int bit) {
    return (platform::runtime::checked(model.nciSoftJumpers()).*kSoftJumpers.at(bit))();
}

} // namespace main_window::bits
