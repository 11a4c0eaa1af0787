#pragma once
// The interface of a small test device: its network variables in the order
// given, indexed from 0, under the test devices' program ID.

#include "platform/lns/xfb/device_interface.h"

#include <initializer_list>

namespace test_support {

struct TestVariable {
    const char* name;
    platform::lns::xfb::Direction direction;
    const char* typeName;
    int size;
};

inline platform::lns::xfb::DeviceInterface testInterface(std::initializer_list<TestVariable> variables) {
    platform::lns::xfb::DeviceInterface iface;
    iface.programId = "80C4E15503040430";
    for (const TestVariable& v : variables) {
        platform::lns::xfb::NetworkVariableDef def;
        def.name = v.name;
        def.index = static_cast<int>(iface.networkVariables.size());
        def.direction = v.direction;
        def.typeName = v.typeName;
        def.size = v.size;
        iface.networkVariables.push_back(def);
    }
    return iface;
}

} // namespace test_support
