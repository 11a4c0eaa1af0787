#pragma once
// SNVT_switch: a level in percent and a switch state (0 off, 1 on, -1 null),
// for the unit's enable, fan, pump and alarm points. WriteNV sends the fields
// on every call, whether or not they changed.

#include "points/nv/nv_point.h"

#include <cstdint>

namespace points::nv {

class SNVT_switch : public NvPoint {
  public:
    void setState(std::int16_t state) { assignField(m_State, state); }
    std::int16_t State() const { return m_State; }
    void setValue(double value) { assignField(m_Value, value); }
    double Value() const { return m_Value; }
    void WriteNV();
    void ReadNV();

  private:
    void parseRaw(platform::runtime::ErrorScope& scope);

    double m_Value = 0;
    std::int16_t m_State = 0;
};

} // namespace points::nv
