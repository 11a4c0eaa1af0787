#pragma once
// The standard network-variable and configuration-property types the
// converter knows by index, as the standard resource set numbers them. A
// device's own (user) types are named in its XIF file instead.

#include <optional>
#include <string>

namespace xif32bin {

struct StandardNvType {
    std::string name; // "SNVT_temp_p"
    int size = 0;     // bytes
};

struct StandardCpType {
    std::string name;      // "SCPTmaxSendTime"
    std::string valueType; // the type its values have, "SNVT_time_sec"
    int size = 0;
};

std::optional<StandardNvType> standardNvType(int index);
std::optional<StandardCpType> standardCpType(int index);

} // namespace xif32bin
