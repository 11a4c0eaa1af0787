/*
 * Binds SCPTbypassTime through a network variable. setNvName finds the variable by name on the
 * kept device and takes its property collection. setCpName takes that collection again and looks
 * the property up by name.
 */
#include "points/cp/scpt_bypass_time.h"

#include "points/common/nv_binding.h"
#include "points/common/point_reports.h"

namespace points::cp {

namespace {
constexpr const char* kNvNameTitle = "SCPTbypassTime.NvName";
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
    ErrorScope scope(bindReporter());
    bindInterface(scope);
    // The LonMark object is looked up and kept, but the property lives in the
    // variable's own collection.
    bindLonMarkObject(scope, [this] { return ObjIdx(); });
    takeVariableProperties(scope);
    // takeVariableProperties reads m_NV, so setNvName must have bound the variable before
    // setCpName can find the property.
    bindProperty(scope, m_CpName);
}

void SCPTbypassTime::takeVariableProperties(ErrorScope& scope) {
    scope.step(kBindLabelObject, [&] { m_ConfigProperties.set(m_NV->ConfigProperties()); });
}

} // namespace points::cp
