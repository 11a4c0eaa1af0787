/*
 * Runs the binding chain as one ErrorScope step per link, each storing its result in the member
 * the next step reads.
 */
#include "points/cp/cp_binding.h"

namespace points::cp {

void CpBinding::bindOnLonMarkObject(ErrorScope& scope, const std::function<std::int16_t()>& objIdx,
                                    const std::string& cpName) {
    // The order is needed because each step reads the member the previous one set, so after a
    // failed link the later steps run on whatever that member already held.
    bindInterface(scope);
    bindLonMarkObject(scope, objIdx);
    bindObjectProperties(scope);
    bindProperty(scope, cpName);
}

void CpBinding::bindInterface(ErrorScope& scope) {
    scope.step(kBindLabelDevice, [&] { m_Interface.set(m_Device->Interface()); });
    scope.step(kBindLabelDevice, [&] { m_LonMarkObjects.set(m_Interface->LonMarkObjects()); });
}

void CpBinding::bindLonMarkObject(ErrorScope& scope, const std::function<std::int16_t()>& objIdx) {
    // objIdx is called inside the step, so an index that fails is reported under label 20 instead
    // of escaping.
    scope.step(kBindLabelObject, [&] { m_LmObject.set(m_LonMarkObjects->Item(objIdx())); });
}

void CpBinding::bindObjectProperties(ErrorScope& scope) {
    scope.step(kBindLabelObject, [&] { m_ConfigProperties.set(m_LmObject->ConfigProperties()); });
}

void CpBinding::bindProperty(ErrorScope& scope, const std::string& cpName) {
    scope.step(kBindLabelProperty, [&] { m_CP.set(m_ConfigProperties->Item(cpName)); });
}

} // namespace points::cp
