#pragma once
// SNVT_temp_p_US_diff: a temperature difference carried in a SNVT_temp_p
// variable (the setpoint offset). Where the variable is shown as an absolute
// Fahrenheit temperature ("#US", the bare name) the 32 degrees are removed on
// reading and added on writing; Celsius under "#SI".

#include "points/nv/temp_point.h"

namespace points::nv {

class SNVT_temp_p_US_diff final : public TempPoint {
  public:
    SNVT_temp_p_US_diff() : TempPoint(kTable) {}

  private:
    static constexpr Table kTable{.className = "SNVT_temp_p_US_diff", .difference = true};
};

} // namespace points::nv
