#pragma once
// UCPT_Byte: a one-byte property (the device's and the unit application's
// version numbers). Unlike the other properties it keeps the object index as
// a number (0 until set), reads the property as soon as it is bound, and
// reads its own type name's format and raw text, switching any other to raw.

#include "points/common/value_text.h"
#include "points/cp/cp_binding.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class UCPT_Byte : private CpBinding {
  public:
    // Binds and then reads the property.
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx = index; }
    std::int16_t ObjIdx() const { return m_ObjIdx; }
    void setValue(std::uint8_t value);
    std::uint8_t Value() const { return m_Value; }
    bool Changed() const { return m_Changed; }
    void WriteCP();
    void ReadCP();
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

  private:
    VariantText vIN;
    bool m_Changed = false;
    std::uint8_t m_Value = 0;
    std::string m_CpName;
    std::int16_t m_ObjIdx = 0;
};

} // namespace points::cp
