#pragma once
// SNVT_switch: a level in percent and a switch state (0 off, 1 on, -1 null),
// for the unit's enable, fan, pump and alarm points. WriteNV sends the fields
// on every call, whether or not they changed.

#include "platform/runtime/error_scope.h"
#include "points/common/bound_object.h"
#include "points/common/value_text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {
class AppDevice;
class NetworkVariable;
} // namespace platform::lns

namespace points::nv {

class SNVT_switch {
  public:
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }
    void setState(std::int16_t state);
    std::int16_t State() const { return m_State; }
    void setValue(double value);
    double Value() const { return m_Value; }
    bool Changed() const { return m_Changed; }
    void WriteNV();
    void ReadNV();
    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    void parseRaw(platform::runtime::ErrorScope& scope);

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    double m_Value = 0;
    std::int16_t m_State = 0;
    std::string m_NvName;
};

} // namespace points::nv
