#pragma once
// The binding chain every configuration-property class keeps: the device, its
// interface, the LonMark objects, the object at ObjIdx, its property
// collection and the bound property. Binding runs one step per link; a failing
// step is reported through the caller's scope and the next step runs on what
// the failed one left, so a property that cannot be found never stops the
// device model's binding.

#include "platform/lns/lns.h"
#include "platform/runtime/error_scope.h"
#include "points/common/bound_object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace points::cp {

using platform::lns::AppDevice;
using platform::lns::ConfigProperties;
using platform::lns::ConfigProperty;
using platform::lns::Interface;
using platform::lns::LonMarkObject;
using platform::lns::LonMarkObjects;
using platform::runtime::ErrorScope;

// Line labels of the binding steps.
inline constexpr int kBindLabelDevice = 0;
inline constexpr int kBindLabelObject = 20;
inline constexpr int kBindLabelProperty = 60;

class CpBinding {
  protected:
    // Device set: keeps the device and looks nothing up.
    void keepDevice(std::shared_ptr<AppDevice> device) { m_Device.set(std::move(device)); }

    // Steps 2 to 6: interface, LonMark objects, the object at objIdx() (read
    // when the step runs, so an index never set fails there), its
    // properties and the property named cpName.
    void bindOnLonMarkObject(ErrorScope& scope, const std::function<std::int16_t()>& objIdx,
                             const std::string& cpName);

    // The single steps, for classes that take the property collection from
    // elsewhere.
    void bindInterface(ErrorScope& scope);
    void bindLonMarkObject(ErrorScope& scope, const std::function<std::int16_t()>& objIdx);
    void bindObjectProperties(ErrorScope& scope);
    void bindProperty(ErrorScope& scope, const std::string& cpName);

    BoundObject<AppDevice> m_Device;
    BoundObject<Interface> m_Interface;
    BoundObject<LonMarkObjects> m_LonMarkObjects;
    BoundObject<LonMarkObject> m_LmObject;
    BoundObject<ConfigProperties> m_ConfigProperties;
    BoundObject<ConfigProperty> m_CP;
};

} // namespace points::cp
