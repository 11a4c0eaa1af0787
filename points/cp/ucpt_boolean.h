#pragma once
// UCPT_Boolean: a Boolean setting (local setpoint enable) held as a byte: 0
// false, 1 true, 255 null. Formatted, the texts "BOOL_FALSE", "BOOL_TRUE" and
// "BOOL_NUL"; raw, the decimal byte.

#include "points/common/value_text.h"
#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class UCPT_Boolean : private CpBinding {
  public:
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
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
    ObjectIndexText m_ObjIdx;
};

} // namespace points::cp
