#pragma once
// Every point of a device, network variables first (in index order), then the
// configuration properties of each LonMark object and of each network
// variable. A property is labelled with its owner: "WSHP/UCPTlowTempProt",
// "nviOccManCmd/SCPTbypassTime".

#include "platform/lns/lns.h"

#include <memory>
#include <string>
#include <vector>

namespace director {

struct DevicePoint {
    std::string label;
    std::string name;  // network variable name or property type name
    std::string owner; // empty for a network variable
    std::shared_ptr<platform::lns::NetworkVariable> variable;
    std::shared_ptr<platform::lns::ConfigProperty> property;

    std::string formatName() const;
    std::string value() const;
    void setValue(const std::string& text) const;
};

std::vector<DevicePoint> devicePoints(platform::lns::AppDevice& device);

// By label, or by a name that only one point carries (compared without
// case). DirectorError when none or several match.
const DevicePoint& findPoint(const std::vector<DevicePoint>& points, const std::string& wanted);

} // namespace director
