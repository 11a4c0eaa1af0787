#pragma once
// Removing the plug-in's commands from network databases.

#include <cstdint>
#include <string>

namespace shell {

// Removes the plug-in's component applications from the open system (and,
// with includeServerLevel, from the object server's own list), and the
// Register command a director entered on the system. With
// removeUnusedTemplates, in an interactive deregistration (g_ShowProgress),
// offers to delete the plug-in's templates that no device uses.
void DeregisterCommands(bool removeUnusedTemplates, bool includeServerLevel);

// Removes, from the collection of the level, every application with the
// plug-in's ProgID and the command id, whatever its object type. An
// application whose ProgID or command id cannot be read stays. Errors are
// ignored.
void RemoveCommand(std::int32_t level, std::int32_t commandId, const std::string& programId,
                   const std::string& lonMarkObject);

// Removes them from every network the object server knows; errors are
// ignored. Each system's network interface and management mode are left as
// they were found.
void DeregisterFromAllNetworks(bool exhaustive);

} // namespace shell
