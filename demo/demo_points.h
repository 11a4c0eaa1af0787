#pragma once
// The 77 points of the demo device, in the device model's interface order:
// where each lives on the device, its type and raw size, the format it starts
// in and the value a running unit shows (raw bytes, most significant first).

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct DemoPoint {
    enum class Kind { NetworkVariable, ConfigProperty };

    std::string member; // the device model's name, "nviSetPoint"
    Kind kind = Kind::NetworkVariable;
    // Network variable: its name on the device ("nviSetpoint").
    // Configuration property: its type name ("SCPTsetPnts").
    std::string deviceName;
    // Configuration property: the LonMark object that holds it, or, when
    // ownerVariable is set, the network variable it belongs to.
    int objectIndex = 0;
    std::string ownerVariable;
    std::string typeName; // LonMark type of a variable; value type of a property
    int size = 0;
    std::string formatName; // US units
    std::vector<std::uint8_t> value;
};

const std::vector<DemoPoint>& demoPoints();

// The point of that member name, or nullptr.
const DemoPoint* findDemoPoint(const std::string& member);

} // namespace demo
