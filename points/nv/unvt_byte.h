#pragma once
// UNVT_Byte: the device's own one-byte types (unit state, heat/cool/auto). It
// reads raw text only, switching the variable to "RAW" before every read.

#include "points/nv/nv_point.h"

#include <cstdint>
#include <string>

namespace points::nv {

class UNVT_Byte : public NvPoint {
  public:
    // A failed look-up is shown in a message box and set as the pending error.
    void setNvName(std::string name);
    void setValue(std::uint8_t value);
    std::uint8_t Value() const { return m_Value; }
    void WriteNV();
    void ReadNV();

  private:
    std::uint8_t m_Value{};
};

} // namespace points::nv
