#pragma once
// The occupancy schedule event (nviOccSchedule): the occupancy state now, the
// one that comes next and the time until it comes. The states use the
// occupancy table; the time passes through unconverted.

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

class SNVT_tod_event {
  public:
    // A name the device does not have is shown in a message box.
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }

    void setcurrent_state(std::uint8_t value);
    std::uint8_t current_state() const { return m_current_state; }
    void setnext_state(std::uint8_t value);
    std::uint8_t next_state() const { return m_next_state; }
    void settime_to_next_state(double value);
    double time_to_next_state() const { return m_time_to_next_state; }

    bool Changed() const { return m_Changed; }

    void WriteNV();
    void ReadNV();

    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    void ParseFormatted(platform::runtime::ErrorScope& scope);
    void ParseRaw(platform::runtime::ErrorScope& scope);
    void WriteRaw(platform::runtime::ErrorScope& scope);

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::uint8_t m_current_state = 0;
    std::uint8_t m_next_state = 0;
    double m_time_to_next_state = 0;
    std::string m_NvName;
};

} // namespace points::nv
