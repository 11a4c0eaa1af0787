// VANTORX_WSHP_TQ5M: the plug-in program. " /regserver" and " /unregserver"
// register the automation class and end; "/regplugin" and "/deregplugin"
// register or deregister the plug-in and end; anything else opens the
// register dialog.

#include "platform/automation/server_registration.h"
#include "platform/process/process_start.h"
#include "platform/process/program_path.h"
#include "platform/runtime/platform_error.h"
#include "program/plugin_process.h"
#include "shell/plugin_identity.h"
#include "shell/process_entry.h"
#include "shell/version_info.h"

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr int kUsageStatus = 2;
constexpr int kFailedStatus = 1;
// Follows the program's name.
constexpr const char* kUsage =
    " [/regplugin | /deregplugin [/deregmode:-1|0|1]]\n"
    "  /regplugin                 register the plug-in and its automation server\n"
    "  /deregplugin               deregister it, remove its commands from every network database\n"
    "                             and delete the settings file\n"
    "  /deregplugin /deregmode:M  deregister it: -1 registry only, 0 also the network databases,\n"
    "                             1 as 0 and offer to delete unused device templates\n"
    "  /regserver, /unregserver   register or remove the automation server only\n"
    "  --version                  print the program's version information\n"
    "Without a switch, and with a display, the register dialog opens.\n";
constexpr const char* kNoDisplay = ": no display for the register dialog; use /regplugin, /deregplugin or "
                                   "/deregplugin /deregmode:-1|0|1\n";
// The automation server is reached inside the director's process; this
// program has no out-of-process transport to serve on.
constexpr const char* kNoTransport = ": /automation: objects are served inside the director's process, not "
                                     "by this program\n";

// Whether any argument is one of `switches`, wherever it stands.
bool asksFor(const std::vector<std::string>& args, std::initializer_list<std::string_view> switches) {
    return std::ranges::any_of(
        args, [&](const std::string& arg) { return std::ranges::find(switches, arg) != switches.end(); });
}

void printVersion() {
    for (const auto& field : shell::VersionFields())
        std::cout << field.label << ": " << field.text << "\n";
}

int usageError(const char* why) {
    std::cerr << shell::kProgramName << why << "usage: " << shell::kProgramName << kUsage;
    return kUsageStatus;
}
} // namespace

int main(int argc, char** argv) {
    platform::process::beginProgram();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (asksFor(args, {"--help", "-h", "/?"})) {
        std::cout << "usage: " << shell::kProgramName << kUsage;
        return 0;
    }
    if (asksFor(args, {"--version"})) {
        printVersion();
        return 0;
    }
    program::preparePlugInProcess();
    try {
        if (platform::automation::serveSelfRegistration(args, platform::process::programFile()))
            return 0;
    } catch (const platform::runtime::PlatformError& e) {
        std::cerr << shell::kProgramName << ": " << e.description << " (error " << e.number << ")\n";
        return kFailedStatus;
    }
    if (platform::automation::findServerSwitch(args) == platform::automation::ServerSwitch::Automation)
        return usageError(kNoTransport);

    const bool display = program::hasDisplay() && program::startFrontEnd();
    shell::setCommandArguments(args);
    shell::Main();
    // Still running: the register dialog is open.
    if (!display) {
        if (shell::SwitchFailed())
            return kFailedStatus;
        return usageError(kNoDisplay);
    }
    return program::runEventLoop();
}
