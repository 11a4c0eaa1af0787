#pragma once
// The plug-in's registration: as an LNS plug-in (its key under
// HKEY_LOCAL_MACHINE) and as the automation server (" /regserver" and
// " /unregserver", served by a second copy of the program).

#include <cstdint>
#include <functional>
#include <string>

namespace shell {

// The key under HKEY_LOCAL_MACHINE that holds one key per registered plug-in.
inline constexpr const char* kPlugInsKey = "SOFTWARE\\LonWorks\\LCA\\Plug-Ins";

// kPlugInsKey + "\" + the plug-in name.
std::string PlugInKey();

// verbose: show the messages of registration.
void RegisterPlugIn(bool verbose);
// mode -1 registry and server registration only; 0 also the commands in every
// network database; 1 as 0, exhaustive; any other as -1.
void DeregisterPlugIn(std::int32_t mode, bool showProgress);
void UnregisterPlugIn(bool verbose);

// "1.1" and "1.10" give 1 and 10, "1.2" 1 and 20, "1.05" 1 and 5. A part
// beyond the 16-bit range raises the overflow error.
void ParseVersion(const std::string& text, std::int16_t& major, std::int16_t& minor);

// The value, or 1 when it lies outside the bounds (it does not clamp).
std::int16_t InRangeOrOne(std::int16_t lower, std::int16_t upper, std::int16_t& value);

// Starts the program's own file with a server switch ("/regserver" or
// "/unregserver") and does not wait for it. Tests put their own in place;
// the default starts the running program's file by its absolute path.
using ServerSwitchStarter = std::function<void(const std::string& serverSwitch)>;
ServerSwitchStarter setServerSwitchStarter(ServerSwitchStarter starter);

} // namespace shell
