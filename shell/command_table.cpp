/*
 * Fills the single entry of the command table and the single entry of the resource table. Each
 * Init function sets the same fixed values every time it is called, except the resource path,
 * which is read from the registry again on each call.
 */
#include "shell/command_table.h"

#include "shell/c_registry.h"

namespace shell {

namespace {
constexpr const char* kConfigureName = "Orvane VANTORX_WSHP TQ5M Configure";
constexpr const char* kConfigureDescription = "Configure selected VANTORX WSHP-TQ5M";
constexpr const char* kDeviceProgramId = "80C4E15503040430";
constexpr const char* kTemplateName = "VANTORX_WSHP_TQ5M";

constexpr const char* kResourceSet = "\\types\\User\\Korrin\\KorrinVTU_WSHP";
constexpr const char* kScopeProgramId = "80C4E15503000000";
constexpr std::int16_t kResourceScope = 4;
} // namespace

std::array<CommandEntry, 1> SupportedCommands;
std::array<ResourceEntry, 1> ResourceTable;

void InitCommandTable() {
    CommandEntry& entry = SupportedCommands[0];
    entry.CommandId = kCommandConfigure;
    entry.ObjectType = kObjectTypeAppDevice;
    entry.Name = kConfigureName;
    entry.Description = kConfigureDescription;
    entry.AskDefault = true;
    entry.RegisterLevel = kLevelTemplate;
    entry.ProgramId = kDeviceProgramId;
    entry.TemplateName = kTemplateName;
    // The entry registers at template level, so it names no LonMark object.
    entry.LonMarkObject.clear();
}

void InitResourceTable() {
    ResourceEntry& entry = ResourceTable[0];
    // When the registry names no folder, LonWorksPathSetting gives "", and the path is only the
    // set's tail beginning with a backslash.
    entry.Path = LonWorksPathSetting() + kResourceSet;
    entry.ScopeProgramId = kScopeProgramId;
    entry.Scope = kResourceScope;
}

} // namespace shell
