#pragma once
// Every point of a device, network variables first (in index order), then the
// configuration properties of each LonMark object and of each network
// variable. A property is labelled with its owner: "WSHP/UCPTlowTempProt",
// "nviOccManCmd/SCPTbypassTime".

#include "platform/lns/lns.h"

#include <memory>
#include <string>
#include <string_view>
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

// By label, by a name that only one point carries, or by the device model's
// member name ("nviSetPoint" for "nviSetpoint"), compared without case.
// DirectorError when none or several match.
const DevicePoint& findPoint(platform::lns::AppDevice& device, const std::vector<DevicePoint>& points,
                             const std::string& wanted);

// The label of the point the device model's member stands for on this device
// ("nviSetPoint" -> "nviSetpoint", "nciSetpoints" -> "WSHP/SCPTsetPnts"), so
// every command names a point alike. The member itself when the device has
// no such point.
std::string labelOfMember(platform::lns::AppDevice& device, std::string_view member);

} // namespace director
