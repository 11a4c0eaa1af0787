#pragma once
// UCPTulong: an unsigned 16-bit property held as a Double (the brownout
// reference). Formatted, one decimal number under the "UCPTbrownoutRef"
// names; raw, the high and the low byte.

#include "points/common/value_text.h"
#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class UCPTulong : private CpBinding {
  public:
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
    void setValue(double value);
    double Value() const { return m_Value; }
    bool Changed() const { return m_Changed; }
    void WriteCP();
    void ReadCP();
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

  private:
    bool isFormattedName(const std::string& name) const;
    void readRaw(ErrorScope& scope);
    void writeRaw(ErrorScope& scope);
    std::uint8_t HexToByte(const std::string& text) const;
    // An unsigned 16-bit field; Overflow for a value it cannot hold.
    void ValueToBytes(double value, std::uint8_t& hi, std::uint8_t& lo) const;

    VariantText vIN;
    bool m_Changed = false;
    double m_Value = 0;
    std::string m_CpName;
    ObjectIndexText m_ObjIdx;
};

} // namespace points::cp
