#pragma once
// SNVT_time_min: an elapsed time in whole minutes.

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

class SNVT_time_min {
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
    std::int32_t m_Value{};
    std::string m_NvName;
};

} // namespace points::nv
