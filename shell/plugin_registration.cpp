/*
 * Registers and deregisters the plug-in. RegisterPlugIn checks the version already in the
 * registry, runs the program's own COM server registration switch, then writes the plug-in's
 * values under PlugInKey. DeregisterPlugIn can first remove the plug-in from networks, then
 * UnregisterPlugIn runs the unregister switch and deletes the key. Each returns a
 * RegistrationOutcome and, when verbose, shows a message box. The switches run through a
 * replaceable starter, which by default runs this program to its end and raises on a nonzero
 * status.
 */
#include "shell/plugin_registration.h"

#include "platform/automation/server_registration.h"
#include "platform/process/child_process.h"
#include "platform/process/program_path.h"
#include "platform/registry/registry.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/err.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"
#include "shell/command_line.h"
#include "shell/deregister_commands.h"
#include "shell/m_main.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"

#include <array>
#include <utility>

namespace shell {

namespace {
using namespace platform::ui;

constexpr const char* kMsgNewerRegistered = "A newer version of this plug-in is already registered";
constexpr const char* kMsgPlugIn = "Plug-in ";
constexpr const char* kMsgComRegistrationFailed = "registration as COM server failed";
constexpr const char* kMsgRegistered = "Plug-in registered as ";
constexpr const char* kMsgUpdated = "Updated version of plug-in registered as ";
constexpr const char* kMsgRegistryWritesFailed = " registration in the Windows registry failed";
constexpr const char* kMsgComDeregistrationFailed = " deregistration as COM server failed";
constexpr const char* kMsgVerifyNoInstances = "Verify that there are not instances running";
constexpr const char* kMsgDeregistered = " deregistered";
constexpr const char* kMsgNotInRegistry = " does not exisit in the Windows registery";

constexpr std::int16_t kFlagLower = -1;
constexpr std::int16_t kFlagUpper = 1;
constexpr std::int16_t kPrelaunch = -1;
constexpr std::int16_t kMultiObject = -1;
constexpr std::int16_t kSingleInstance = 1;

void startOwnProgram(const std::string& serverSwitch) {
    // Our own file by its absolute path and an argument vector: no search
    // along a path, no shell.
    const int code = platform::process::runToEnd(platform::process::programFile(), {serverSwitch});
    // A nonzero exit status becomes a PlatformError with kErrInvalidCall, so callers see a failed
    // switch as a raised error.
    if (code != 0)
        throw platform::runtime::PlatformError(platform::runtime::kErrInvalidCall, kPlugInName,
                                               "The server's " + serverSwitch + " ended with status " +
                                                   std::to_string(code));
}

// After a deletion that reported failure: whether the key is still there (or
// the hive cannot tell).
bool keyRemains(const std::string& key) {
    // Any raise while probing counts as the key still being there, so a hive that cannot be read
    // leads to RegistryFailed rather than NotRegistered.
    try {
        CRegistry::ScopedKey probe;
        probe.open(platform::registry::HKEY_LOCAL_MACHINE, key);
        // Only a not-found status proves the key is gone; any other status, success included,
        // means it remains.
        return probe.status() != platform::registry::ERROR_FILE_NOT_FOUND;
    } catch (...) {
        return true;
    }
}

ServerSwitchStarter& starter() {
    // The starter is allocated on first use and never destroyed, so it outlives the destructors of
    // other static objects.
    static auto* s = new ServerSwitchStarter(startOwnProgram);
    return *s;
}

// A value outside -1..1 is written as 1 before formatting.
std::string flagText(std::int16_t value) {
    return platform::runtime::formatNumber(InRangeOrOne(kFlagLower, kFlagUpper, value), "#");
}
} // namespace

std::string PlugInKey() {
    return std::string(kPlugInsKey) + "\\" + kPlugInName;
}

// An empty starter restores the default; the previous starter is returned so that a caller can put
// it back.
ServerSwitchStarter setServerSwitchStarter(ServerSwitchStarter s) {
    auto previous = std::move(starter());
    starter() = s ? std::move(s) : ServerSwitchStarter(startOwnProgram);
    return previous;
}

RegistrationOutcome RegisterPlugIn(bool verbose) {
    CRegistry registry;
    const std::string key = PlugInKey();

    // A non-empty default value under the key means an earlier registration exists, which makes
    // this an update and triggers the version check.
    const bool update = !registry.MachineSetting(key, "").empty();
    if (update) {
        std::int16_t registeredMajor = 0, registeredMinor = 0, major = 0, minor = 0;
        ParseVersion(registry.MachineSetting(key, "Version"), registeredMajor, registeredMinor);
        ParseVersion(kPlugInVersion, major, minor);
        // Only a strictly newer registered version stops registration; the same version is written
        // again. For example, registered "1.20" against "1.1": majors are equal and 20 > 10, so
        // the outcome is NewerRegistered.
        if (registeredMajor > major || (registeredMajor == major && registeredMinor > minor)) {
            if (verbose)
                MsgBox(kMsgNewerRegistered, vbInformation, kPlugInName);
            return RegistrationOutcome::NewerRegistered;
        }
    }

    platform::runtime::ErrorScope scope;
    bool serverRegistered = true;
    // The server switch runs only when Command() returns text; otherwise serverRegistered stays
    // true.
    if (!Command().empty()) {
        serverRegistered = scope.step(3, [] { starter()(platform::automation::kRegServerSwitch); });
        // A failed switch stops here only when verbose; without verbose the registry values are
        // still written and the outcome reports ServerFailed afterwards.
        if (!serverRegistered && verbose) {
            MsgBox(std::string(kMsgPlugIn) + kProgId + kMsgComRegistrationFailed, vbCritical);
            return RegistrationOutcome::ServerFailed;
        }
    }

    // The entry with the empty name is the key's default value, the value whose presence marks the
    // plug-in as already registered on a later run.
    const std::array<std::pair<const char*, std::string>, 10> values{{
        {"", kProgId},
        {"Name", kPlugInName},
        {"Description", "LonMark® Plug-In for the TQ5M VANTORX_WSHP™"},
        {"Scope", "2"},
        {"ManufacturerName", kManufacturerName},
        {"Version", kPlugInVersion},
        {"LcaVersion", kLcaVersion},
        {"Prelaunch", flagText(kPrelaunch)},
        {"MultiObject", flagText(kMultiObject)},
        {"SingleInstance", flagText(kSingleInstance)},
    }};
    bool writesFailed = false;
    for (const auto& [name, data] : values) {
        // Err is cleared before each write so that a failure belongs to that value; a failed write
        // does not stop the remaining writes.
        platform::runtime::Err().Clear();
        registry.MachineSetting(key, name, data);
        if (platform::runtime::Err().Number() != 0)
            writesFailed = true;
    }

    // A registry failure outranks a server failure, so when both fail the outcome is
    // RegistryFailed.
    const auto outcome = writesFailed        ? RegistrationOutcome::RegistryFailed
                         : !serverRegistered ? RegistrationOutcome::ServerFailed
                                             : RegistrationOutcome::Done;
    if (!verbose)
        return outcome;
    // A registration the registry refused is not reported as done.
    if (writesFailed)
        MsgBox(std::string(kMsgPlugIn) + kProgId + kMsgRegistryWritesFailed, vbCritical);
    else
        MsgBox((update ? kMsgUpdated : kMsgRegistered) + std::string(kProgId), vbInformation, kPlugInName);
    return outcome;
}

// g_ShowProgress is set before anything reads it. Modes 0 and 1 first remove the plug-in from all
// networks, and only mode 1 passes true; any other mode skips straight to unregistering.
RegistrationOutcome DeregisterPlugIn(std::int32_t mode, bool showProgress) {
    g_ShowProgress = showProgress;
    if (mode == 0 || mode == 1)
        DeregisterFromAllNetworks(mode == 1);
    return UnregisterPlugIn(true);
}

// The unregister switch runs before the key is deleted; if it raises, the key is left in place and
// ServerFailed is returned.
RegistrationOutcome UnregisterPlugIn(bool verbose) {
    try {
        starter()(platform::automation::kUnregServerSwitch);
    } catch (...) {
        if (verbose) {
            auto error = platform::runtime::toPlatformError(std::current_exception());
            MsgBox(std::string(kMsgPlugIn) + kProgId + kMsgComDeregistrationFailed + "\r" +
                       kMsgVerifyNoInstances + "\r" + error.description,
                   vbCritical);
        }
        return RegistrationOutcome::ServerFailed;
    }
    CRegistry registry;
    const bool deleted = registry.DeleteMachineKey(PlugInKey());
    if (verbose)
        MsgBox(std::string(kMsgPlugIn) + kPlugInName + (deleted ? kMsgDeregistered : kMsgNotInRegistry),
               vbInformation, kPlugInName);
    // A failed delete is settled by a second probe: if the key is gone it was never registered,
    // and if it is still there or cannot be read the registry refused.
    if (deleted)
        return RegistrationOutcome::Done;
    return keyRemains(PlugInKey()) ? RegistrationOutcome::RegistryFailed : RegistrationOutcome::NotRegistered;
}

void ParseVersion(const std::string& text, std::int16_t& major, std::int16_t& minor) {
    std::string rest;
    const std::string majorText = SplitAt(text, ".", rest);
    std::string minorText = SplitAt(rest, " ", rest);
    minorText = SplitAt(minorText, ".", rest);
    // A one-digit minor counts in tenths.
    if (minorText.size() == 1)
        minorText += "0";
    major = platform::runtime::roundToInt16(platform::runtime::leadingNumber(majorText));
    minor = platform::runtime::roundToInt16(platform::runtime::leadingNumber(minorText));
}

// Bounds are inclusive; an out-of-range value is overwritten with 1 through the reference, and the
// possibly changed value is returned.
std::int16_t InRangeOrOne(std::int16_t lower, std::int16_t upper, std::int16_t& value) {
    if (value < lower || value > upper)
        value = 1;
    return value;
}

} // namespace shell
