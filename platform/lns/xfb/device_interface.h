#pragma once
// What a device template knows about a device's interface: its network
// variables, LonMark objects and configuration properties. The XIF converter
// produces it (as an .XFB file) and DeviceTemplate.Import builds a template
// from it.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::lns::xfb {

enum class Direction { Input, Output };

struct NetworkVariableDef {
    std::string name; // "nvoSpaceTemp"
    int index = 0;    // 0-based network variable index
    Direction direction = Direction::Input;
    std::string typeName; // LonMark type, "SNVT_temp_p"; "UNVT_Byte" for user types
    int size = 0;         // bytes
    std::string selfDoc;  // "@2|1;Space temperature", may be empty
};

struct LonMarkObjectDef {
    int index = 0;      // 0 Virtual, 1 Node, 2 WSHP on the device
    std::string name;   // "WSHP"
    int profileKey = 0; // functional profile number, 0 for the node object
};

// What a configuration property applies to.
struct CpOwner {
    enum class Kind { Device, LonMarkObject, NetworkVariable };
    Kind kind = Kind::Device;
    int objectIndex = 0;      // Kind::LonMarkObject
    std::string variableName; // Kind::NetworkVariable

    friend bool operator==(const CpOwner&, const CpOwner&) = default;
};

struct ConfigPropertyDef {
    std::string typeName;    // the property's type and name, "UCPTlowTempProt"
    std::string lonMarkType; // the type its values have, "UCPTtemp_p" or "SNVT_temp_setpt"
    int size = 0;            // bytes
    CpOwner owner;
    std::vector<std::uint8_t> defaultValue; // size bytes, most significant first
};

struct DeviceInterface {
    std::string programId; // 16 hex digits, "80C4E15503040430"
    std::string selfDoc;   // the node's self-documentation text
    std::vector<NetworkVariableDef> networkVariables;
    std::vector<LonMarkObjectDef> lonMarkObjects;
    std::vector<ConfigPropertyDef> configProperties;
};

// Whether text is 16 hex digits (either case).
bool isProgramIdText(const std::string& text);

} // namespace platform::lns::xfb
