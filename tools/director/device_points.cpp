#include "tools/director/device_points.h"

#include "tools/director/context.h"

#include <algorithm>
#include <cctype>

namespace director {
namespace {

bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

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
    std::vector<DevicePoint> points;
    auto iface = device.Interface();
    auto variables = iface->NetworkVariables();
    for (int i = 1; i <= variables->Count(); ++i) {
        DevicePoint point;
        point.variable = variables->ItemAt(i);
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

const DevicePoint& findPoint(const std::vector<DevicePoint>& points, const std::string& wanted) {
    for (const auto& point : points)
        if (sameText(point.label, wanted))
            return point;
    const DevicePoint* found = nullptr;
    for (const auto& point : points) {
        if (!sameText(point.name, wanted))
            continue;
        if (found)
            throw DirectorError("Several points are named \"" + wanted + "\"; give the owner too, as \"" +
                                found->label + "\".");
        found = &point;
    }
    if (!found)
        throw DirectorError("Unknown point \"" + wanted + "\".");
    return *found;
}

} // namespace director
