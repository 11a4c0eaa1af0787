#include "shell/process_entry.h"

#include "platform/automation/server_registration.h"
#include "platform/process/process_end.h"
#include "platform/process/program_path.h"
#include "platform/runtime/native_path.h"
#include "shell/f_register_plugin.h"
#include "shell/plugin_registration.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

namespace shell {

namespace {
constexpr const char* kRegPlugIn = "/regplugin";
constexpr const char* kDeregPlugIn = "/deregplugin";
constexpr const char* kDeregModeMinimal = "/deregplugin /deregmode:-1";
constexpr const char* kDeregModeComplete = "/deregplugin /deregmode:0";
constexpr const char* kDeregModeExhaustive = "/deregplugin /deregmode:1";

struct CommandLine {
    std::vector<std::string> args;
    std::string text;
};

CommandLine& commandLine() {
    static auto* c = new CommandLine();
    return *c;
}

std::string trimmedLower(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    std::string result = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

void deleteSettingsFile() {
    const std::string file =
        platform::runtime::toWindowsPath(platform::process::programFolder()) + "\\" + kSettingsFileName;
    std::error_code ignored;
    std::filesystem::remove(platform::runtime::toNativePath(file), ignored);
}

// What a switch does; false for a text that is no switch.
bool runSwitch(const std::string& switchText) {
    if (switchText == kRegPlugIn) {
        RegisterPlugIn(false);
    } else if (switchText == kDeregPlugIn) {
        DeregisterPlugIn(0, false);
        deleteSettingsFile();
    } else if (switchText == kDeregModeMinimal) {
        DeregisterPlugIn(-1, false);
    } else if (switchText == kDeregModeComplete) {
        DeregisterPlugIn(0, false);
    } else if (switchText == kDeregModeExhaustive) {
        DeregisterPlugIn(1, false);
    } else {
        return false;
    }
    return true;
}
} // namespace

void setCommandArguments(std::vector<std::string> args) {
    std::string text;
    for (std::size_t i = 0; i < args.size(); ++i)
        text += (i == 0 ? "" : " ") + args[i];
    commandLine().args = std::move(args);
    commandLine().text = std::move(text);
}

const std::string& Command() {
    return commandLine().text;
}

void Main() {
    if (platform::automation::findServerSwitch(commandLine().args) ==
        platform::automation::ServerSwitch::Automation)
        return;
    bool done = false;
    try {
        done = runSwitch(trimmedLower(Command()));
    } catch (...) {
        // A registration that failed leaves the person at the register dialog.
        done = false;
    }
    if (done) {
        platform::process::endProcess(0);
        return;
    }
    fRegisterPlugIn()->Show(false);
}

} // namespace shell
