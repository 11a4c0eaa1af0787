#pragma once
// SNVT_temp_p_US_diff: a temperature difference carried in a SNVT_temp_p
// variable (the setpoint offset). Where the variable is shown as an absolute
// Fahrenheit temperature ("#US", the bare name) the 32 degrees are removed on
// reading and added on writing; Celsius under "#SI".

#include "platform/runtime/error_scope.h"
#include "points/common/bound_object.h"
#include "points/common/value_text.h"

#include <memory>
#include <string>

namespace platform::lns {
class AppDevice;
class NetworkVariable;
} // namespace platform::lns

namespace points::nv {

class SNVT_temp_p_US_diff {
  public:
    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }
    void setValue(double value);
    double Value() const { return m_Value; }
    bool Changed() const { return m_Changed; }
    void setSI(bool si);
    bool SI();
    void WriteNV();
    void ReadNV();
    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    void SetFormatType(bool si);
    void parseRaw(platform::runtime::ErrorScope& scope, int label);

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    double m_Value = 0;
    std::string m_NvName;
    bool m_SI = false;
    std::string m_FormatName;
    std::string m_BaseName;
};

} // namespace points::nv
