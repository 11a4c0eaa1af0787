#pragma once
// SNVT_str_asc: one text of at most 30 characters (the alarm texts). It reads
// only its own format and switches the variable to it when it finds another.

#include "points/nv/nv_point.h"

#include <cstdint>
#include <string>

namespace points::nv {

class SNVT_str_asc : public NvPoint {
  public:
    void setValue(std::string value);
    const std::string& Value() const { return m_Value; }
    void WriteNV();
    void ReadNV();

  private:
    std::string m_Value{};
};

} // namespace points::nv
