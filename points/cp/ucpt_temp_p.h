#pragma once
// UCPTtemp_p: one absolute temperature held in a configuration property
// (low-temperature protection, hydronic set points, set point limits ...).
// Value is in degrees Fahrenheit under "#US" and after a raw read, in degrees
// Celsius under "#SI"; the raw form is a signed 16-bit count of tenths of a
// degree Celsius.

#include "points/cp/temperature_value_cp.h"

namespace points::cp {

class UCPTtemp_p final : public TemperatureValueCp {
  public:
    UCPTtemp_p();

  private:
    void readFormatted(ErrorScope& scope) override;
    void readRaw(ErrorScope& scope) override;
    FormatSwitch readSwitch() const override;
    void writeFormatted(ErrorScope& scope) override;
};

} // namespace points::cp
