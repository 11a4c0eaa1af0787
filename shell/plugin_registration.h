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

// What a registration or deregistration left behind, so that the command
// line can say it and end with a status that tells the truth.
enum class RegistrationOutcome {
    Done,            // everything written (or removed)
    NewerRegistered, // registration: a newer version is registered, nothing written
    NotRegistered,   // deregistration: there was nothing to remove
    ServerFailed,    // the server (un)registration did not start, failed or did not end in time
    RegistryFailed,  // the registry refused a write or a deletion
};

// verbose: show the messages of registration.
RegistrationOutcome RegisterPlugIn(bool verbose);
// mode -1 registry and server registration only; 0 also the commands in every
// network database; 1 as 0, exhaustive; any other as -1.
RegistrationOutcome DeregisterPlugIn(std::int32_t mode, bool showProgress);
RegistrationOutcome UnregisterPlugIn(bool verbose);

// "1.1" and "1.10" give 1 and 10, "1.2" 1 and 20, "1.05" 1 and 5. A part
// beyond the 16-bit range raises the overflow error.
void ParseVersion(const std::string& text, std::int16_t& major, std::int16_t& minor);

// The value, or 1 when it lies outside the bounds (it does not clamp).
std::int16_t InRangeOrOne(std::int16_t lower, std::int16_t upper, std::int16_t& value);

// Runs the program's own file with a server switch ("/regserver" or
// "/unregserver") and raises when it cannot start, fails or does not end
// within the process layer's time limit: what comes next (the director's
// Register) needs the class registration in place. Tests put their own in
// place; the default runs the running program's file by its absolute path.
using ServerSwitchStarter = std::function<void(const std::string& serverSwitch)>;
ServerSwitchStarter setServerSwitchStarter(ServerSwitchStarter starter);

} // namespace shell
