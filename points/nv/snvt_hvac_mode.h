#pragma once
// The HVAC mode the unit is told to run in (nviApplicMode): one byte of the
// HVAC mode table, also under the device's own "UNVTheatCoolAuto" names.

#include "points/nv/enumerated_point.h"

namespace points::nv {

class SNVT_hvac_mode : public EnumeratedPoint {
  public:
    SNVT_hvac_mode();
};

} // namespace points::nv
