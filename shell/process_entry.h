#pragma once
// The program's entry when started by hand: the command line registers or
// deregisters the plug-in and ends the process, anything else opens the
// register dialog.

#include <string>
#include <vector>

namespace shell {

// Keeps the program's arguments; the command line is them joined with single
// blanks.
void setCommandArguments(std::vector<std::string> args);
// The command line text ("" when there were no arguments).
const std::string& Command();

// Returns at once when the program was started to serve automation objects.
// Ends the process (through platform::process::endProcess) after a known
// switch; otherwise shows fRegisterPlugIn and returns.
void Main();

// The settings file next to the program.
inline constexpr const char* kSettingsFileName = "VANTORX_WSHP_TQ5M.ini";

} // namespace shell
