#pragma once
// The occupancy schedule event (nviOccSchedule): the occupancy state now, the
// one that comes next and the time until it comes. The states use the
// occupancy table; the time passes through unconverted.

#include "points/nv/nv_point.h"

#include <cstdint>
#include <string>

namespace points::nv {

class SNVT_tod_event : public NvPoint {
  public:
    // A name the device does not have is shown in a message box.
    void setNvName(std::string name);

    void setcurrent_state(std::uint8_t value) { assignField(m_current_state, value); }
    std::uint8_t current_state() const { return m_current_state; }
    void setnext_state(std::uint8_t value) { assignField(m_next_state, value); }
    std::uint8_t next_state() const { return m_next_state; }
    void settime_to_next_state(double value) { assignField(m_time_to_next_state, value); }
    double time_to_next_state() const { return m_time_to_next_state; }

    void WriteNV();
    void ReadNV();

  private:
    void ParseFormatted(platform::runtime::ErrorScope& scope);
    void ParseRaw(platform::runtime::ErrorScope& scope);
    void WriteRaw(platform::runtime::ErrorScope& scope);

    std::uint8_t m_current_state = 0;
    std::uint8_t m_next_state = 0;
    double m_time_to_next_state = 0;
};

} // namespace points::nv
