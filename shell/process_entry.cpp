/*
 * Decides what a hand-started run does. An automation-server start returns at once. A known
 * registration switch runs, prints one line and ends the process with its status. Anything else,
 * or a switch that raised, shows the register dialog. The switch text is trimmed of spaces and
 * lowered, then matched exactly against five forms, so any extra word makes it unknown. A raised
 * error is written to stderr and kept for SwitchFailed.
 */
#include "shell/process_entry.h"

#include "platform/automation/server_registration.h"
#include "platform/process/process_end.h"
#include "platform/process/program_path.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/native_path.h"
#include "shell/f_register_plugin.h"
#include "shell/plugin_identity.h"
#include "shell/plugin_registration.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

namespace shell {

namespace {
constexpr const char* kRegPlugIn = "/regplugin";
constexpr const char* kDeregPlugIn = "/deregplugin";
constexpr const char* kDeregModeMinimal = "/deregplugin /deregmode:-1";
constexpr const char* kDeregModeComplete = "/deregplugin /deregmode:0";
constexpr const char* kDeregModeExhaustive = "/deregplugin /deregmode:1";

// Trims only spaces, not tabs, and lowers each byte: "  /RegPlugIn " gives "/regplugin", and a
// text of spaces alone gives an empty string.
std::string trimmedLower(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    std::string result = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Errors go to an ignored error code, so a missing or locked file leaves no trace and does not
// change the outcome.
void deleteSettingsFile() {
    const std::string file =
        platform::runtime::toWindowsPath(platform::process::programFolder()) + "\\" + kSettingsFileName;
    std::error_code ignored;
    std::filesystem::remove(platform::runtime::toNativePath(file), ignored);
}

// The one line a switch prints: what it did, or what it could not do.
constexpr const char* kLineRegistered = "registered the plug-in and its automation server";
constexpr const char* kLineNewerRegistered = "a newer version of the plug-in is registered; nothing written";
constexpr const char* kLineDeregistered = "deregistered the plug-in and its automation server";
constexpr const char* kLineNotRegistered =
    "the plug-in was not registered; its automation server registration is removed";
constexpr const char* kLineServerFailed = ": the automation server registration failed";
constexpr const char* kLineRegistryFailed = ": the registry refused a change";
constexpr const char* kLineIncomplete = "; the registration is incomplete";
constexpr int kFailedStatus = 1;

bool switchFailed = false;

// What a switch does; nullopt for a text that is no switch.
std::optional<RegistrationOutcome> runSwitch(const std::string& switchText) {
    if (switchText == kRegPlugIn)
        return RegisterPlugIn(false);
    if (switchText == kDeregPlugIn) {
        // The settings file is deleted after the deregistration returns, whatever its outcome;
        // when DeregisterPlugIn raises, the file stays.
        const auto outcome = DeregisterPlugIn(0, false);
        deleteSettingsFile();
        return outcome;
    }
    if (switchText == kDeregModeMinimal)
        return DeregisterPlugIn(-1, false);
    if (switchText == kDeregModeComplete)
        return DeregisterPlugIn(0, false);
    if (switchText == kDeregModeExhaustive)
        return DeregisterPlugIn(1, false);
    return std::nullopt;
}

// Prints the switch's one line (stdout when all is well, stderr with the
// program's name when not) and gives the exit status.
int reportSwitch(const std::string& switchText, RegistrationOutcome outcome) {
    const bool registering = switchText == kRegPlugIn;
    switch (outcome) {
    case RegistrationOutcome::Done:
        std::cout << kProgramName << ": " << (registering ? kLineRegistered : kLineDeregistered) << std::endl;
        return 0;
    case RegistrationOutcome::NewerRegistered:
        std::cout << kProgramName << ": " << kLineNewerRegistered << std::endl;
        return 0;
    case RegistrationOutcome::NotRegistered:
        std::cout << kProgramName << ": " << kLineNotRegistered << std::endl;
        return 0;
    case RegistrationOutcome::ServerFailed:
    case RegistrationOutcome::RegistryFailed:
        break;
    }
    // Only the two failure outcomes reach here. The line names the switch as matched, for example
    // the program name, then ": /regplugin: the registry refused a change; the registration is
    // incomplete".
    std::cerr << kProgramName << ": " << switchText
              << (outcome == RegistrationOutcome::ServerFailed ? kLineServerFailed : kLineRegistryFailed)
              << kLineIncomplete << std::endl;
    return kFailedStatus;
}
} // namespace

void Main() {
    // A start that findServerSwitch reads as Automation skips the switches and the dialog alike.
    if (platform::automation::findServerSwitch(CommandArguments()) ==
        platform::automation::ServerSwitch::Automation)
        return;
    const std::string switchText = trimmedLower(Command());
    std::optional<RegistrationOutcome> outcome;
    try {
        outcome = runSwitch(switchText);
    } catch (...) {
        // A registration that failed leaves the person at the register
        // dialog; the terminal hears why.
        const auto error = platform::runtime::toPlatformError(std::current_exception());
        std::cerr << kProgramName << ": " << switchText << ": " << error.description << kLineIncomplete
                  << std::endl;
        // outcome stays empty, so the run falls through to the dialog instead of ending.
        switchFailed = true;
    }
    if (outcome) {
        // The status is 0 for Done, NewerRegistered and NotRegistered, and 1 for the two failures.
        platform::process::endProcess(reportSwitch(switchText, *outcome));
        return;
    }
    fRegisterPlugIn()->Show(false);
}

bool SwitchFailed() {
    return switchFailed;
}

} // namespace shell
