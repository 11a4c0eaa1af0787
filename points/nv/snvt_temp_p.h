#pragma once
// SNVT_temp_p: a temperature point (the space, discharge air, water and
// setpoint temperatures). Value is in the unit of the variable's format:
// Fahrenheit under "#US" and the bare name, Celsius under "#SI", a Fahrenheit
// difference under "#US_diff", Fahrenheit after a raw read.

#include "points/nv/temp_point.h"

namespace points::nv {

class SNVT_temp_p final : public TempPoint {
  public:
    SNVT_temp_p() : TempPoint(kTable) {}

  private:
    static constexpr Table kTable{.className = "SNVT_temp_p",
                                  .errNumberReads = true,
                                  .tracesDelimiters = true,
                                  .tracedWrite = true,
                                  .logsNegativeSwitchErrors = true};
};

} // namespace points::nv
