// VANTORX_WSHP_TQ5M: the plug-in program. " /regserver" and " /unregserver"
// register the automation class and end; "/regplugin" and "/deregplugin"
// register or deregister the plug-in and end; anything else opens the
// register dialog.

#include "platform/automation/server_registration.h"
#include "platform/process/program_path.h"
#include "platform/runtime/platform_error.h"
#include "program/plugin_process.h"
#include "shell/plugin_identity.h"
#include "shell/process_entry.h"

#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr int kUsageStatus = 2;
// Follows the program's name.
constexpr const char* kNoDisplay = ": no display for the register dialog; use /regplugin, /deregplugin or "
                                   "/deregplugin /deregmode:-1|0|1\n";
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    program::preparePlugInProcess();
    try {
        if (platform::automation::serveSelfRegistration(args, platform::process::programFile()))
            return 0;
    } catch (const platform::runtime::PlatformError& e) {
        std::cerr << shell::kProgramName << ": " << e.description << " (error " << e.number << ")\n";
        return 1;
    }

    const bool display = program::hasDisplay() && program::startFrontEnd();
    shell::setCommandArguments(args);
    shell::Main();
    // Still running: the register dialog is open, or the program serves
    // automation objects until EndPlugIn ends it.
    const bool serving =
        platform::automation::findServerSwitch(args) == platform::automation::ServerSwitch::Automation;
    if (!display && !serving) {
        std::cerr << shell::kProgramName << kNoDisplay;
        return kUsageStatus;
    }
    return program::runEventLoop();
}
