#pragma once
// UCPTsoftJumpers: sixteen on/off settings in one property. Bit0 (the
// master/slave setting) is the first digit of the formatted text and the most
// significant bit of the first raw byte, although the members list Bit15
// first.

#include "points/common/value_text.h"
#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class UCPTsoftJumpers : private CpBinding {
  public:
    void setBit15(bool value) { setBit(15, value); }
    bool Bit15() const { return m_Bit[15]; }
    void setBit14(bool value) { setBit(14, value); }
    bool Bit14() const { return m_Bit[14]; }
    void setBit13(bool value) { setBit(13, value); }
    bool Bit13() const { return m_Bit[13]; }
    void setBit12(bool value) { setBit(12, value); }
    bool Bit12() const { return m_Bit[12]; }
    void setBit11(bool value) { setBit(11, value); }
    bool Bit11() const { return m_Bit[11]; }
    void setBit10(bool value) { setBit(10, value); }
    bool Bit10() const { return m_Bit[10]; }
    void setBit9(bool value) { setBit(9, value); }
    bool Bit9() const { return m_Bit[9]; }
    void setBit8(bool value) { setBit(8, value); }
    bool Bit8() const { return m_Bit[8]; }
    void setBit7(bool value) { setBit(7, value); }
    bool Bit7() const { return m_Bit[7]; }
    void setBit6(bool value) { setBit(6, value); }
    bool Bit6() const { return m_Bit[6]; }
    void setBit5(bool value) { setBit(5, value); }
    bool Bit5() const { return m_Bit[5]; }
    void setBit4(bool value) { setBit(4, value); }
    bool Bit4() const { return m_Bit[4]; }
    void setBit3(bool value) { setBit(3, value); }
    bool Bit3() const { return m_Bit[3]; }
    void setBit2(bool value) { setBit(2, value); }
    bool Bit2() const { return m_Bit[2]; }
    void setBit1(bool value) { setBit(1, value); }
    bool Bit1() const { return m_Bit[1]; }
    void setBit0(bool value) { setBit(0, value); }
    bool Bit0() const { return m_Bit[0]; }
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
    bool Changed() const { return m_Changed; }
    void WriteCP();
    void ReadCP();
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

    static constexpr int kBits = 16;

  private:
    // Also sets Changed when the bit keeps its value.
    void setBit(int k, bool value) {
        m_Bit[k] = value;
        m_Changed = true;
    }
    void readFormatted(ErrorScope& scope);
    void readRaw(ErrorScope& scope);
    void writeRaw(ErrorScope& scope);

    ObjectIndexText m_ObjIdx;
    VariantText vIN;
    bool m_Changed = false;
    std::string m_CpName;
    // m_Bit[k] is Bitk.
    std::array<bool, kBits> m_Bit{};
};

} // namespace points::cp
