/*
 * Lists the points of a device and finds one by the name a user gives. devicePoints builds one
 * DevicePoint per network variable, then per property of each LonMark object and of each variable.
 * Each point holds a variable or a property, and its accessors use the variable when one is set.
 * findPoint tries the label, then a name only one point has, then the device model's member name
 * through labelOfMember. labelOfMember builds labels the same way devicePoints does, so its result
 * can be compared exactly.
 */
#include "tools/director/device_points.h"

#include "device/point_table.h"
#include "platform/runtime/outside_text.h"
#include "tools/director/context.h"

#include <algorithm>
#include <cctype>

namespace director {
namespace {

using platform::runtime::quoteOutsideText;

// The lambda takes unsigned char, so tolower never sees a negative value.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Indexes from 1; the owner is an object or variable name, giving labels such as
// "WSHP/SCPTsetPnts".
void addProperties(std::vector<DevicePoint>& points,
                   const std::shared_ptr<platform::lns::ConfigProperties>& cps, const std::string& owner) {
    for (int i = 1; i <= cps->Count(); ++i) {
        DevicePoint point;
        point.property = cps->ItemAt(i);
        point.name = point.property->Name();
        point.owner = owner;
        point.label = owner + "/" + point.name;
        points.push_back(point);
    }
}

} // namespace

std::string DevicePoint::formatName() const {
    // A set variable takes precedence over the property.
    return variable ? variable->FormatName() : property->FormatName();
}

std::string DevicePoint::value() const {
    return variable ? variable->Value() : property->Value();
}

void DevicePoint::setValue(const std::string& text) const {
    if (variable)
        variable->setValue(text);
    else
        property->setValue(text);
}

std::vector<DevicePoint> devicePoints(platform::lns::AppDevice& device) {
    // The variable list is walked twice: first for the variables, then after the objects for their
    // own properties, which gives the order the header describes.
    std::vector<DevicePoint> points;
    auto iface = device.Interface();
    auto variables = iface->NetworkVariables();
    for (int i = 1; i <= variables->Count(); ++i) {
        DevicePoint point;
        point.variable = variables->ItemAt(i);
        // A variable's label is its bare name and its owner stays empty.
        point.name = point.label = point.variable->Name();
        points.push_back(point);
    }
    auto objects = iface->LonMarkObjects();
    for (int i = 1; i <= objects->Count(); ++i) {
        auto object = objects->ItemAt(i);
        addProperties(points, object->ConfigProperties(), object->Name());
    }
    for (int i = 1; i <= variables->Count(); ++i) {
        auto variable = variables->ItemAt(i);
        addProperties(points, variable->ConfigProperties(), variable->Name());
    }
    return points;
}

std::string labelOfMember(platform::lns::AppDevice& device, std::string_view member) {
    const auto* info = device::findPoint(member);
    // A name the model does not know is returned as given.
    if (!info)
        return std::string(member);
    // Any member that is not a property is labelled by its device name alone, as devicePoints
    // labels variables.
    if (info->kind != device::PointKind::Cp)
        return std::string(info->deviceName);
    // A property that belongs to a variable gets the owner "variable/".
    if (!info->ownerVariable.empty())
        return std::string(info->ownerVariable) + "/" + std::string(info->deviceName);
    // Otherwise the owner is the object at objIdx; when that lookup fails, the member itself is
    // returned.
    try {
        return device.Interface()->LonMarkObjects()->Item(info->objIdx)->Name() + "/" +
               std::string(info->deviceName);
    } catch (const platform::runtime::PlatformError&) {
        return std::string(member);
    }
}

const DevicePoint& findPoint(platform::lns::AppDevice& device, const std::vector<DevicePoint>& points,
                             const std::string& wanted) {
    // A full label wins even when its bare name is shared.
    for (const auto& point : points)
        if (sameText(point.label, wanted))
            return point;
    const DevicePoint* found = nullptr;
    for (const auto& point : points) {
        if (!sameText(point.name, wanted))
            continue;
        // Two points both named "SCPTbypassTime" under different owners make a bare name
        // ambiguous; the message suggests the first one's label.
        if (found)
            throw DirectorError("Several points are named " + quoteOutsideText(wanted) +
                                "; give the owner too, as \"" + found->label + "\".");
        found = &point;
    }
    if (found)
        return *found;
    // The device model's name of the point.
    for (const auto& info : device::pointTable()) {
        if (!sameText(std::string(info.member), wanted))
            continue;
        const std::string label = labelOfMember(device, info.member);
        for (const auto& point : points)
            if (point.label == label)
                return point;
    }
    throw DirectorError("Unknown point " + quoteOutsideText(wanted) +
                        "; `director show DEVICE-PATH` lists the device's points.");
}

} // namespace director
