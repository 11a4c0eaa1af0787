#pragma once
// SNVT_str_asc: one text of at most 30 characters (the alarm texts). It reads
// only its own format and switches the variable to it when it finds another.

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

class SNVT_str_asc {
  public:
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }
    void setValue(std::string value);
    const std::string& Value() const { return m_Value; }
    bool Changed() const { return m_Changed; }
    void WriteNV();
    void ReadNV();
    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::string m_Value{};
    std::string m_NvName;
};

} // namespace points::nv
