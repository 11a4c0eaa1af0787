#pragma once
// The HVAC mode the unit is told to run in (nviApplicMode): one byte of the
// HVAC mode table, also under the device's own "UNVTheatCoolAuto" names.

#include "points/common/hvac_tables.h"
#include "points/nv/enumerated_point.h"

namespace points::nv {

class SNVT_hvac_mode : public EnumeratedPoint {
  public:
    SNVT_hvac_mode() : EnumeratedPoint(kTable) {}

  private:
    static inline const Table kTable{
        .className = "SNVT_hvac_mode",
        .formattedNames = {"SNVT_hvac_mode", "UNVTheatCoolAuto", "#80C4E15503000000[4].UNVTheatCoolAuto"},
        .codeOf = hvacModeCode,
        .textOf = hvacModeText,
    };
};

} // namespace points::nv
