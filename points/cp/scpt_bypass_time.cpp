#include "points/cp/scpt_bypass_time.h"

#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/nv_binding.h"
#include "points/common/point_reports.h"
#include "points/cp/number_property.h"

namespace points::cp {

namespace {
constexpr const char* kNvNameTitle = "SCPTbypassTime.NvName";
constexpr const char* kCpNameWhere = "SCPTbypassTime.Let CpName(";
constexpr const char* kReadWhere = "SCPTbypassTime.ReadCP >";
constexpr const char* kWriteWhere = "SCPTbypassTime.WriteNV";
} // namespace

void SCPTbypassTime::setNvName(const std::string& name) {
    m_NvName = name;
    ErrorScope scope(errorBoxReporter(kNvNameTitle));
    scope.step(kBindLabelDevice, [&] { m_NV.set(findNetworkVariable(m_Device, m_NvName)); });
    bindInterface(scope);
    bindLonMarkObject(scope, [this] { return ObjIdx(); });
    takeVariableProperties(scope);
}

void SCPTbypassTime::setCpName(const std::string& name) {
    m_CpName = name;
    ErrorScope scope([this](const PlatformError& e, int label) {
        platform::runtime::writeLog(errorLine(e, label, kCpNameWhere + m_CpName + ")"));
    });
    bindInterface(scope);
    // The LonMark object is looked up and kept, but the property lives in the
    // variable's own collection.
    bindLonMarkObject(scope, [this] { return ObjIdx(); });
    takeVariableProperties(scope);
    bindProperty(scope, m_CpName);
}

void SCPTbypassTime::takeVariableProperties(ErrorScope& scope) {
    scope.step(kBindLabelObject, [&] { m_ConfigProperties.set(m_NV->ConfigProperties()); });
}

void SCPTbypassTime::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void SCPTbypassTime::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    readNumber(m_CP, m_Value, std::string(kReadWhere) + m_CpName + "<");
}

void SCPTbypassTime::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (m_Changed)
        writeNumber(m_CP, m_Value, kWriteWhere);
}

} // namespace points::cp
