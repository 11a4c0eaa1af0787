#pragma once
// UNVT_Byte: the device's own one-byte types (unit state, heat/cool/auto). It
// reads raw text only, switching the variable to "RAW" before every read.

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

class UNVT_Byte {
  public:
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }
    void setValue(std::uint8_t value);
    std::uint8_t Value() const { return m_Value; }
    bool Changed() const { return m_Changed; }
    void WriteNV();
    void ReadNV();
    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::uint8_t m_Value{};
    std::string m_NvName;
};

} // namespace points::nv
