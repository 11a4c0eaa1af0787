#pragma once
// UCPTtemp_p: one absolute temperature held in a configuration property
// (low-temperature protection, hydronic set points, set point limits ...).
// Value is in degrees Fahrenheit under "#US" and after a raw read, in degrees
// Celsius under "#SI"; the raw form is a signed 16-bit count of tenths of a
// degree Celsius.

#include "points/cp/temperature_cp.h"

namespace points::cp {

class UCPTtemp_p : public TemperatureCp {
  public:
    UCPTtemp_p();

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
