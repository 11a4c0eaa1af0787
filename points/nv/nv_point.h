#pragma once
// What every network variable class holds: its device, the variable it is
// bound to by name, the value text it read last and the change flag. Each
// class adds its value and its own ReadNV and WriteNV.

#include "platform/runtime/error_scope.h"
#include "points/common/bound_object.h"
#include "points/common/raw_text.h"
#include "points/common/value_text.h"

#include <memory>
#include <string>

namespace platform::lns {
class AppDevice;
class NetworkVariable;
} // namespace platform::lns

namespace points::nv {

class NvPoint {
  public:
    // Errors of the look-up (no device: 91; a name the device does not hold)
    // pass to the caller.
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }
    bool Changed() const { return m_Changed; }
    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  protected:
    NvPoint() = default;
    ~NvPoint() = default;
    NvPoint(const NvPoint&) = default;
    NvPoint& operator=(const NvPoint&) = default;

    // Puts count as the raw text "high TAB low". Untraced (tracePrefix empty)
    // it is one statement: a count beyond 16 bits is reported and nothing is
    // sent. Traced, the text is built and logged (tracePrefix + "vOut>...<")
    // in a statement of its own before the put, so an unbound point still
    // shows what it would have sent.
    void putRawWord(platform::runtime::ErrorScope& scope, double count, WordKind kind, int label,
                    const std::string& tracePrefix);

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::string m_NvName;
};

} // namespace points::nv
