#pragma once
// UCPTsoftJumpers: sixteen on/off settings in one property. Bit0 (the
// master/slave setting) is the first digit of the formatted text and the most
// significant bit of the first raw byte.

#include "points/common/bit_accessors.h"
#include "points/common/value_text.h"
#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class UCPTsoftJumpers : private CpBinding {
  public:
    WSHP_BIT_ACCESSORS_16

    const BitField<16>& Bits() const { return m_Bits; }
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
    bool Changed() const { return m_Changed; }
    void WriteCP();
    void ReadCP();
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

  private:
    void readFormatted(ErrorScope& scope);
    void readRaw(ErrorScope& scope);
    void writeRaw(ErrorScope& scope);

    ObjectIndexText m_ObjIdx;
    VariantText vIN;
    bool m_Changed = false;
    std::string m_CpName;
    BitField<16> m_Bits;
};

} // namespace points::cp
