#pragma once
// Removing the plug-in's commands from network databases.

namespace shell {

// Removes the plug-in's component applications from the open system.
void DeregisterCommands(bool removeUnusedTemplates, bool includeServerLevel);

// Removes them from every network the object server knows; errors are ignored.
void DeregisterFromAllNetworks(bool exhaustive);

} // namespace shell
