#pragma once
// Entering the plug-in's commands in the open system's network database.

namespace shell {

// True when every command of SupportedCommands was registered.
bool RegisterCommands();

} // namespace shell
