#pragma once
// The unit's binary inputs and option bits (nvoBinaryIn): the first 32 of the
// 64 states of the type, Bit0 to Bit31. State n is field n + 1 of the
// formatted text (single digits, one blank between) and, in raw text, the bit
// of weight 128 >> (n mod 8) in byte n div 8 + 1. States 32 to 63 are not
// held: reads skip them and writes send them clear.

#include "points/common/bound_object.h"
#include "points/common/value_text.h"

#include <array>
#include <memory>
#include <string>

namespace platform::lns {
class AppDevice;
class NetworkVariable;
} // namespace platform::lns

namespace platform::runtime {
class ErrorScope;
}

namespace points::nv {

class SNVT_state_64 {
  public:
    static constexpr int kHeldStates = 32;

    void setBit31(bool value) { setBit(31, value); }
    bool Bit31() const { return m_Bit[31]; }
    void setBit30(bool value) { setBit(30, value); }
    bool Bit30() const { return m_Bit[30]; }
    void setBit29(bool value) { setBit(29, value); }
    bool Bit29() const { return m_Bit[29]; }
    void setBit28(bool value) { setBit(28, value); }
    bool Bit28() const { return m_Bit[28]; }
    void setBit27(bool value) { setBit(27, value); }
    bool Bit27() const { return m_Bit[27]; }
    void setBit26(bool value) { setBit(26, value); }
    bool Bit26() const { return m_Bit[26]; }
    void setBit25(bool value) { setBit(25, value); }
    bool Bit25() const { return m_Bit[25]; }
    void setBit24(bool value) { setBit(24, value); }
    bool Bit24() const { return m_Bit[24]; }
    void setBit23(bool value) { setBit(23, value); }
    bool Bit23() const { return m_Bit[23]; }
    void setBit22(bool value) { setBit(22, value); }
    bool Bit22() const { return m_Bit[22]; }
    void setBit21(bool value) { setBit(21, value); }
    bool Bit21() const { return m_Bit[21]; }
    void setBit20(bool value) { setBit(20, value); }
    bool Bit20() const { return m_Bit[20]; }
    void setBit19(bool value) { setBit(19, value); }
    bool Bit19() const { return m_Bit[19]; }
    void setBit18(bool value) { setBit(18, value); }
    bool Bit18() const { return m_Bit[18]; }
    void setBit17(bool value) { setBit(17, value); }
    bool Bit17() const { return m_Bit[17]; }
    void setBit16(bool value) { setBit(16, value); }
    bool Bit16() const { return m_Bit[16]; }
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

    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }

    bool Changed() const { return m_Changed; }

    // Sends the states whether or not one was assigned.
    void WriteNV();
    void ReadNV();

    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    void setBit(int n, bool value) {
        m_Bit[n] = value;
        m_Changed = true;
    }
    void ParseFormatted();
    void ParseRaw(platform::runtime::ErrorScope& scope);
    void WriteRaw(platform::runtime::ErrorScope& scope);

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::string m_NvName;
    std::array<bool, kHeldStates> m_Bit{};
};

} // namespace points::nv
