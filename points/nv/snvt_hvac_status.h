#pragma once
// The unit's HVAC status (nvoUnitStatus): mode, five output levels in percent
// and an alarm byte. Read only: WriteNV just says so in the log. The fields
// follow the structure order (mode first); the interface lists Mode last.

#include "points/nv/nv_point.h"

#include <array>
#include <cstdint>
#include <string>

namespace points::nv {

class SNVT_hvac_status : public NvPoint {
  public:
    void setheat_output_primary(double value) { assignField(m_heat_output_primary, value); }
    double heat_output_primary() const { return m_heat_output_primary; }
    void setheat_output_secondary(double value) { assignField(m_heat_output_secondary, value); }
    double heat_output_secondary() const { return m_heat_output_secondary; }
    void setcool_output(double value) { assignField(m_cool_output, value); }
    double cool_output() const { return m_cool_output; }
    void setecon_output(double value) { assignField(m_econ_output, value); }
    double econ_output() const { return m_econ_output; }
    void setfan_output(double value) { assignField(m_fan_output, value); }
    double fan_output() const { return m_fan_output; }
    void setin_alarm(std::uint8_t value) { assignField(m_in_alarm, value); }
    std::uint8_t in_alarm() const { return m_in_alarm; }
    void setMode(std::uint8_t value) { assignField(m_Mode, value); }
    std::uint8_t Mode() const { return m_Mode; }

    void WriteNV();
    void ReadNV();

  private:
    // The five output levels in structure order.
    std::array<double*, 5> Outputs();
    void ParseFormatted(platform::runtime::ErrorScope& scope);
    void ParseRaw(platform::runtime::ErrorScope& scope);

    std::uint8_t m_Mode = 0;
    std::string m_ModeText;
    double m_heat_output_primary = 0;
    double m_heat_output_secondary = 0;
    double m_cool_output = 0;
    double m_econ_output = 0;
    double m_fan_output = 0;
    std::uint8_t m_in_alarm = 0;
};

} // namespace points::nv
