#pragma once
// NvName let's look-up: the device's interface, its network variable
// collection and the variable of that name. Errors (no device: 91; a name the
// collection does not hold) pass to the caller; most classes let them reach
// the device model, a few catch them in a message box.

#include "platform/runtime/checked_ref.h"
#include "points/common/bound_object.h"

#include <string>

namespace points {

template <class Device> auto findNetworkVariable(const BoundObject<Device>& device, const std::string& name) {
    using platform::runtime::checked;
    return checked(checked(device->Interface()).NetworkVariables()).Item(name);
}

} // namespace points
