#pragma once
// The program's entry when started by hand: the command line registers or
// deregisters the plug-in and ends the process, anything else opens the
// register dialog.

#include "shell/command_line.h"

namespace shell {

// Returns at once when the program was started to serve automation objects.
// Ends the process (through platform::process::endProcess) after a known
// switch; otherwise shows fRegisterPlugIn and returns.
// A known switch prints one line saying what it did and ends with status 0,
// or says on stderr what could not be done and ends with status 1.
void Main();

// True when Main met a switch whose registration raised an error (it then
// showed the dialog); without a display the program ends with a failure.
bool SwitchFailed();

// The settings file next to the program.
inline constexpr const char* kSettingsFileName = "VANTORX_WSHP_TQ5M.ini";

} // namespace shell
