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
#include <utility>

namespace platform::lns {
class AppDevice;
class NetworkVariable;
} // namespace platform::lns

namespace points {
struct ForcedSwitchLines;
}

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

    // Tails of the lines a class logs after its own name ("SNVT_switch" + tail).
    static constexpr const char* kReadNvTail = ".ReadNV";
    static constexpr const char* kWriteNvTail = ".WriteNV";
    static constexpr const char* kDsUnsupportedTail = ".ReadNV - Unsupported DS format.";
    static constexpr const char* kResetInBrowserTail =
        ".ReadNV - Unsupported format. Reset format in browser..";

    // Puts count as the raw text "high TAB low". Untraced (tracePrefix empty)
    // it is one statement: a count beyond 16 bits is reported and nothing is
    // sent. Traced, the text is built and logged (tracePrefix + "vOut>...<")
    // in a statement of its own before the put, so an unbound point still
    // shows what it would have sent.
    void putRawWord(platform::runtime::ErrorScope& scope, double count, WordKind kind, int label,
                    const std::string& tracePrefix);

    // A setter's body: the field takes the value and the point is changed,
    // also when the value is the one already held.
    template <class T, class V> void assignField(T& field, V&& value) {
        field = std::forward<V>(value);
        m_Changed = true;
    }

    // The format name, read in one statement.
    std::string formatNameAt(platform::runtime::ErrorScope& scope, int label);
    // ReadNV's opening: the format name, then the value text into vIN, each
    // in a statement of its own.
    std::string readFormatAndValue(platform::runtime::ErrorScope& scope, int formatLabel, int valueLabel);
    // The forced switch to raw text; where it took, the value text is read
    // again into vIN (switchLabel) and true returned.
    bool forceRawAndReread(platform::runtime::ErrorScope& scope, const ForcedSwitchLines& lines,
                           int linesLabel, int switchLabel);
    // Binds as setNvName does, but a failed look-up is shown in a box titled
    // title and the point goes on unbound.
    void setNvNameShowingErrors(std::string name, const std::string& title, int label);

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::string m_NvName;
};

} // namespace points::nv
