#pragma once
// An occupancy state (nvoEffectOccup, nviOccManCmd, nviOccSensor): one byte
// of the occupancy table.

#include "points/common/hvac_tables.h"
#include "points/nv/enumerated_point.h"

namespace points::nv {

class SNVT_occupancy : public EnumeratedPoint {
  public:
    SNVT_occupancy() : EnumeratedPoint(kTable) {}

  private:
    static inline const Table kTable{
        .className = "SNVT_occupancy", .codeOf = occupancyCode, .textOf = occupancyText};
};

} // namespace points::nv
