#pragma once
// The bits of the device's state points by number, so the display's bit
// tables can name a bit as data. Each read goes through the model anew, as
// the display reads every value: a missing point raises 91.

#include "device/vantorx_wshp.h"
#include "platform/runtime/checked_ref.h"

#include <type_traits>
#include <utility>

namespace main_window::bits {

// How many software jumpers the property holds.
inline constexpr int kSoftJumperCount = static_cast<int>(
    std::remove_cvref_t<decltype(std::declval<const points::cp::UCPTsoftJumpers&>().Bits())>::kBits);

// Bit n of the state point the member reads, for the tables that name each
// row's point.
template <auto Point> bool bitOf(const device::VANTORXWSHP& model, int bit) {
    return platform::runtime::checked((model.*Point)()).Bits()[bit];
}

inline bool binaryOut(const device::VANTORXWSHP& model, int bit) {
    return bitOf<&device::VANTORXWSHP::nvoBinaryOut>(model, bit);
}
inline bool softJumper(const device::VANTORXWSHP& model, int bit) {
    return bitOf<&device::VANTORXWSHP::nciSoftJumpers>(model, bit);
}

} // namespace main_window::bits
