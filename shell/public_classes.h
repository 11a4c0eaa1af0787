#pragma once
// The program's public classes (public_classes.def): the automation class,
// the device model and the point classes, each creatable through the class
// factory under "VANTORX_WSHP_TQ5M." + its name.

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace device {
class VANTORXWSHP;
}

namespace shell {

struct PublicClass {
    const char* name;  // the class's own name, "SNVT_temp_p"
    const char* clsid; // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
};

// Every public class, in the table's order.
std::span<const PublicClass> PublicClasses();

// "VANTORX_WSHP_TQ5M." + className.
std::string ProgIdOf(std::string_view className);

// A new device model that hands out an LNSPlugInAPI object of this process:
// the main window's and the one a client creates are made alike.
std::shared_ptr<device::VANTORXWSHP> NewDeviceModel();

} // namespace shell
