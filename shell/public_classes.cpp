/*
 * Builds, from the single public_classes.def list, a table of class names and CLSIDs and a
 * matching table of creators, and registers each pair with the automation class factory. A creator
 * makes an AutomationObject directly, or else wraps a shared_ptr from makeShared in a
 * SharedObject. makeShared gives the device model through NewDeviceModel.
 */
#include "shell/public_classes.h"

#include "device/vantorx_wshp.h"
#include "platform/automation/class_factory.h"
#include "platform/automation/shared_object.h"
#include "points/nv/snvt_lev_percent.h"
#include "points/nv/snvt_time_min.h"
#include "points/nv/snvt_time_sec.h"
#include "shell/lns_plugin_api.h"
#include "shell/plugin_identity.h"

#include <memory>
#include <type_traits>

namespace shell {

namespace {
using platform::automation::AutomationObject;

constexpr PublicClass kPublicClasses[] = {
#define WSHP_PUBLIC_CLASS(scope, Class, clsid) {#Class, clsid},
#include "shell/public_classes.def"
#undef WSHP_PUBLIC_CLASS
};

template <class T> std::shared_ptr<T> makeShared() {
    return std::make_shared<T>();
}
template <> std::shared_ptr<device::VANTORXWSHP> makeShared() {
    return NewDeviceModel();
}

// The automation class is an automation object itself; the others are held
// by shared_ptr throughout the program, so a client gets them in a holder.
template <class T> std::unique_ptr<AutomationObject> create() {
    if constexpr (std::is_base_of_v<AutomationObject, T>)
        return std::make_unique<T>();
    else
        return std::make_unique<platform::automation::SharedObject<T>>(makeShared<T>());
}

using Creator = std::unique_ptr<AutomationObject> (*)();
constexpr Creator kCreators[] = {
#define WSHP_PUBLIC_CLASS(scope, Class, clsid) &create<scope::Class>,
#include "shell/public_classes.def"
#undef WSHP_PUBLIC_CLASS
};
// Both tables expand the same list, so index i names and creates the same class; this check keeps
// their counts equal.
static_assert(std::size(kCreators) == std::size(kPublicClasses));
} // namespace

std::span<const PublicClass> PublicClasses() {
    return kPublicClasses;
}

std::shared_ptr<device::VANTORXWSHP> NewDeviceModel() {
    // Each device model gets a factory that, when called, creates a kProgId object through the
    // class factory.
    return std::make_shared<device::VANTORXWSHP>([] { return platform::automation::CreateObject(kProgId); });
}

std::string ProgIdOf(std::string_view className) {
    return std::string(kProgramName) + "." + std::string(className);
}

void RegisterAutomationClasses() {
    for (std::size_t i = 0; i < std::size(kPublicClasses); ++i) {
        const PublicClass& c = kPublicClasses[i];
        platform::automation::registerClass(
            {ProgIdOf(c.name), c.clsid, std::string(kProgramName) + " " + c.name, kCreators[i]});
    }
}

} // namespace shell
