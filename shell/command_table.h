#pragma once
// The commands the plug-in offers and the resource files it needs. Both
// tables hold exactly one entry; every loop over them runs over that one.

#include <array>
#include <cstdint>
#include <string>

namespace shell {

struct CommandEntry {
    std::int32_t CommandId = 0;
    // LNS object type id the command applies to.
    std::int32_t ObjectType = 0;
    // Name and description of the component application in the network database.
    std::string Name;
    std::string Description;
    // Ask the user whether the command becomes the default action.
    bool AskDefault = false;
    // Where the command is registered: one of the kLevel constants below.
    std::int32_t RegisterLevel = 0;
    // 16 hexadecimal digits; the first 14 select the device templates.
    std::string ProgramId;
    // Base name of a device template created from an XIF file.
    std::string TemplateName;
    // LonMark object name for registration level 4.
    std::string LonMarkObject;
};

struct ResourceEntry {
    // Folder of the resource files followed by the base name of the set.
    std::string Path;
    std::string ScopeProgramId;
    std::int16_t Scope = 0;
};

inline constexpr std::int32_t kCommandConfigure = 13;
inline constexpr std::int32_t kCommandRegister = 50;
inline constexpr std::int32_t kCommandDeregister = 51;
inline constexpr std::int32_t kObjectTypeAppDevice = 7;
inline constexpr std::int32_t kObjectTypeLonMarkObject = 28;

// Register levels: the object server, the system, the device template, a
// LonMark object of the template.
inline constexpr std::int32_t kLevelServer = 1;
inline constexpr std::int32_t kLevelSystem = 2;
inline constexpr std::int32_t kLevelTemplate = 3;
inline constexpr std::int32_t kLevelLonMarkObject = 4;

extern std::array<CommandEntry, 1> SupportedCommands;
extern std::array<ResourceEntry, 1> ResourceTable;

void InitCommandTable();
// Reads the LonWorks folder from the registry ("LonWorks Path").
void InitResourceTable();

} // namespace shell
