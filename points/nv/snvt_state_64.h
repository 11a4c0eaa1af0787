#pragma once
// The unit's binary inputs and option bits (nvoBinaryIn): the first 32 of the
// 64 states of the type, Bit0 to Bit31. State n is field n + 1 of the
// formatted text (single digits, one blank between) and, in raw text, the bit
// of weight 128 >> (n mod 8) in byte n div 8 + 1. States 32 to 63 are not
// held: reads skip them and writes send them clear. WriteNV sends the states
// whether or not one was assigned.

#include "points/common/bit_accessors.h"
#include "points/nv/state_point.h"

namespace points::nv {

class SNVT_state_64 : public StatePoint<32> {
  public:
    SNVT_state_64();

    WSHP_BIT_ACCESSORS_32
};

} // namespace points::nv
