#pragma once
// SCPThvacType: the unit's HVAC type. Under the property's own format the
// text is a member name (Value) with its code (EnumValue); raw, Value holds
// the decimal code and EnumValue is left alone. The two members are
// independent; only Value is written.

#include "points/common/value_text.h"
#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class SCPThvacType : private CpBinding {
  public:
    // Each failing step shows an error box titled "SCPThvacType.CpName".
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
    void setValue(const std::string& value);
    const std::string& Value() const { return m_Value; }
    void setEnumValue(std::uint8_t value);
    std::uint8_t EnumValue() const { return m_EnumValue; }
    bool Changed() const { return m_Changed; }
    void WriteCP();
    void ReadCP();
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

  private:
    VariantText vIN;
    bool m_Changed = false;
    std::string m_Value;
    std::uint8_t m_EnumValue = 0;
    std::string m_CpName;
    ObjectIndexText m_ObjIdx;
};

} // namespace points::cp
