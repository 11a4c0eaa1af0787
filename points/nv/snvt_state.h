#pragma once
// SNVT_state: sixteen on/off flags, Bit0 to Bit15 (the unit's binary
// outputs). WriteNV sends the bits on every call, whether or not they changed.
// The formatted text is the sixteen digits, Bit0 first, joined by commas, as
// the object server presents the type; a formatted write joins them with TABs.

#include "points/common/bit_accessors.h"
#include "points/nv/state_point.h"

namespace points::nv {

class SNVT_state : public StatePoint<16> {
  public:
    SNVT_state();

    WSHP_BIT_ACCESSORS_16
};

} // namespace points::nv
