#pragma once
// UCPTtemp_Dif_p: one temperature difference (a differential or deadband) in
// a configuration property. Value is in Fahrenheit degrees under "#US" and
// after a raw read, in Celsius degrees under "#SI", never offset by 32; the
// raw form is a signed 16-bit count of hundredths of a degree Celsius.

#include "points/cp/temperature_cp.h"

namespace points::cp {

class UCPTtemp_Dif_p : public TemperatureCp {
  public:
    UCPTtemp_Dif_p();

    using TemperatureCp::CpName;
    using TemperatureCp::ObjIdx;
    using TemperatureCp::setCpName;
    using TemperatureCp::setObjIdx;
    void setValue(double value);
    double Value() const { return m_Value; }
    using TemperatureCp::Changed;
    using TemperatureCp::setSI;
    using TemperatureCp::SI;
    void WriteCP();
    void ReadCP();
    using TemperatureCp::setDevice;

  private:
    void readFormatted(ErrorScope& scope);
    void readRaw(ErrorScope& scope);
    void writeRaw(ErrorScope& scope);

    double m_Value = 0;
};

} // namespace points::cp
