#pragma once
// An occupancy state (nvoEffectOccup, nviOccManCmd, nviOccSensor): one byte
// of the occupancy table.

#include "points/nv/enumerated_point.h"

namespace points::nv {

class SNVT_occupancy : public EnumeratedPoint {
  public:
    SNVT_occupancy();
};

} // namespace points::nv
