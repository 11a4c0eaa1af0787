#pragma once
// The unit's HVAC status (nvoUnitStatus): mode, five output levels in percent
// and an alarm byte. Read only: WriteNV just says so in the log. The fields
// follow the structure order (mode first); the interface lists Mode last.

#include "points/common/bound_object.h"
#include "points/common/value_text.h"

#include <cstdint>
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

class SNVT_hvac_status {
  public:
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }

    void setheat_output_primary(double value);
    double heat_output_primary() const { return m_heat_output_primary; }
    void setheat_output_secondary(double value);
    double heat_output_secondary() const { return m_heat_output_secondary; }
    void setcool_output(double value);
    double cool_output() const { return m_cool_output; }
    void setecon_output(double value);
    double econ_output() const { return m_econ_output; }
    void setfan_output(double value);
    double fan_output() const { return m_fan_output; }
    void setin_alarm(std::uint8_t value);
    std::uint8_t in_alarm() const { return m_in_alarm; }
    void setMode(std::uint8_t value);
    std::uint8_t Mode() const { return m_Mode; }

    bool Changed() const { return m_Changed; }

    void WriteNV();
    void ReadNV();

    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    void ParseFormatted(platform::runtime::ErrorScope& scope);
    void ParseRaw(platform::runtime::ErrorScope& scope);

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::uint8_t m_Mode = 0;
    std::string m_ModeText;
    double m_heat_output_primary = 0;
    double m_heat_output_secondary = 0;
    double m_cool_output = 0;
    double m_econ_output = 0;
    double m_fan_output = 0;
    std::uint8_t m_in_alarm = 0;
    std::string m_NvName;
};

} // namespace points::nv
