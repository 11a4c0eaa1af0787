#pragma once
// What the device model's tests share: the demo device, the model bound to
// it, and the points a read touched as the object server recorded them.

#include "device/point_table.h"
#include "device/vantorx_wshp.h"
#include "platform/lns/lns.h"
#include "tests/support/demo/demo_device.h"

#include <memory>
#include <string>
#include <vector>

namespace device_test {

// The names on the device whose value the recorded calls read, in order, a
// run of reads of one point counted once.
inline std::vector<std::string> valueReads(const std::vector<platform::lns::LnsCall>& calls) {
    std::vector<std::string> names;
    for (const auto& call : calls) {
        if (call.operation != "NetworkVariable.Value" && call.operation != "ConfigProperty.Value")
            continue;
        if (names.empty() || names.back() != call.objectName)
            names.push_back(call.objectName);
    }
    return names;
}

// The names on the device of the members, in the same order.
inline std::vector<std::string> deviceNames(std::span<const std::string_view> members) {
    std::vector<std::string> names;
    for (auto member : members)
        names.emplace_back(device::findPoint(member)->deviceName);
    return names;
}

// The calls whose operation is op.
inline std::vector<std::string> objectsOf(const std::vector<platform::lns::LnsCall>& calls,
                                          const std::string& op) {
    std::vector<std::string> names;
    for (const auto& call : calls)
        if (call.operation == op)
            names.push_back(call.objectName);
    return names;
}

// A device like the demo's in the demo's subsystem, made from a template
// without the point of that name (a network variable name or a property type
// name): commissioned and online, every value zero.
inline std::shared_ptr<platform::lns::AppDevice> deviceWithout(test_support::DemoDevice& demo,
                                                               const std::string& pointName) {
    auto iface = demo.device()->DeviceTemplate()->deviceInterface();
    std::erase_if(iface.networkVariables, [&](const auto& nv) { return nv.name == pointName; });
    std::erase_if(iface.configProperties, [&](const auto& cp) { return cp.typeName == pointName; });
    auto templates = demo.system()->TemplateLibrary()->DeviceTemplates();
    auto deviceTemplate = templates->Add("Without " + pointName);
    deviceTemplate->importInterface(iface);
    auto devices = demo.system()->Subsystems()->Item("Subsystem 1")->AppDevices();
    auto device = devices->Add("Missing " + pointName, deviceTemplate);
    device->setCommissioned(true);
    device->setState(platform::lns::kStateOnline);
    return device;
}

} // namespace device_test
