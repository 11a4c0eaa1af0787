#pragma once
// SNVT_state: sixteen on/off flags, Bit0 to Bit15 (the unit's binary
// outputs). WriteNV sends the bits on every call, whether or not they changed.
// The formatted text is the sixteen digits, Bit0 first, joined by commas, as
// the object server presents the type; both directions use that separator.

#include "platform/runtime/error_scope.h"
#include "points/common/bound_object.h"
#include "points/common/value_text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {
class AppDevice;
class NetworkVariable;
} // namespace platform::lns

namespace points::nv {

class SNVT_state {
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
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }
    bool Changed() const { return m_Changed; }
    void WriteNV();
    void ReadNV();
    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    void setBit(int n, bool value) {
        m_Bit[n] = value;
        m_Changed = true;
    }
    void parseRaw(platform::runtime::ErrorScope& scope);
    void setBitsFromBytes(std::uint8_t first, std::uint8_t second);

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::string m_NvName;
    std::array<bool, 16> m_Bit{}; // m_Bit[0] is Bit0
};

} // namespace points::nv
