#pragma once
// UCPTtemp_Dif_p: one temperature difference (a differential or deadband) in
// a configuration property. Value is in Fahrenheit degrees under "#US" and
// after a raw read, in Celsius degrees under "#SI", never offset by 32; the
// raw form is a signed 16-bit count of hundredths of a degree Celsius.

#include "points/cp/temperature_value_cp.h"

namespace points::cp {

class UCPTtemp_Dif_p final : public TemperatureValueCp {
  public:
    UCPTtemp_Dif_p();

  private:
    void readFormatted(ErrorScope& scope) override;
    void readRaw(ErrorScope& scope) override;
    FormatSwitch readSwitch() const override;
    void writeFormatted(ErrorScope& scope) override;
};

} // namespace points::cp
