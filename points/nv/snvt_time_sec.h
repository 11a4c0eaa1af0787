#pragma once
// SNVT_time_sec: an elapsed time in seconds, a tenth of a second on the device.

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

class SNVT_time_sec {
  public:
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }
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
    double m_Value{};
    std::string m_NvName;
};

} // namespace points::nv
