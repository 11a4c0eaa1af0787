/*
 * Removes the plug-in's component applications from network databases through the object server,
 * with each step allowed to fail without stopping the others. DeregisterFromAllNetworks opens the
 * object server and then each network in turn. For each network it opens the first system, trying
 * first with the network interface cleared and then with the interface restored, and calls
 * DeregisterCommands. DeregisterCommands finds the plug-in's templates by program ID and calls
 * RemoveCommand for each template and table entry. The globals g_ObjectServer, g_Network and
 * g_System carry the open objects between these functions and are reset after each network.
 */
#include "shell/deregister_commands.h"

#include "platform/lns/lns.h"
#include "platform/runtime/checked_ref.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "shell/command_table.h"
#include "shell/f_main_access.h"
#include "shell/f_progress.h"
#include "shell/hourglass.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"
#include "shell/program_id_range.h"
#include "shell/register_commands.h"

#include <optional>

namespace shell {

namespace {

using namespace platform::lns;
using platform::runtime::checked;
namespace ui = platform::ui;

constexpr const char* kMsgDeregisterCommand = "Deregister Command ";
constexpr const char* kMsgEllipsis = "...";
constexpr const char* kAskTemplate = "The device template '";
constexpr const char* kAskTemplateUnused = "' is no longer referenced by any device in the current network. "
                                           "Do you want to remove the device template "
                                           "from the template library?";
constexpr const char* kMsgCannotRemove = "Unable to remove the device template: ";
constexpr const char* kMsgOpeningServer = "Opening the Object Server...";
constexpr const char* kMsgOpening = "Opening ";
constexpr const char* kMsgEngineered = "Engineered system mode";
constexpr const char* kMsgInterface = "Network Interface '";
constexpr const char* kMsgDeregistering = "Deregister commands...";
constexpr const char* kLineBreak = "\n";

// Does nothing in a silent run. Otherwise it pumps events so the progress window can repaint
// before the next slow call.
void showProgress(const std::string& text) {
    if (!g_ShowProgress)
        return;
    fProgress()->DisplayStatus(text);
    ui::DoEvents();
}

// Runs one statement of a walk that ignores errors.
template <class F> bool attempt(F&& statement) {
    // Swallows every exception type. The bool lets a caller skip later steps that depend on this
    // one.
    try {
        statement();
        return true;
    } catch (...) {
        return false;
    }
}

// Goes from g_System to its template library and then to the device templates. The collection
// itself also passes through checked before it is returned.
std::shared_ptr<DeviceTemplates> systemTemplates() {
    auto templates = checked(checked(g_System).TemplateLibrary()).DeviceTemplates();
    checked(templates);
    return templates;
}

// For each program ID found, the template's name and its device count are read in separate
// attempts. A template is offered only when its count reads as zero, and it is removed only when
// the user answers Yes.
void offerUnusedTemplates(DeviceTemplates& templates, const std::vector<std::string>& found) {
    for (const auto& programId : found) {
        std::string name;
        std::int32_t devices = -1;
        if (!attempt([&] { name = checked(templates.ItemByProgramId(programId)).Name(); }))
            continue;
        // A count that cannot be read says nothing about the devices: the
        // template is not offered.
        if (!attempt([&] {
                devices = checked(checked(templates.ItemByProgramId(programId)).AppDevices()).Count();
            }))
            continue;
        if (devices != 0)
            continue;
        // Lets pending window events run before the message box appears.
        ui::DoEvents();
        if (ui::MsgBox(kAskTemplate + name + kAskTemplateUnused, ui::vbExclamation | ui::vbYesNo,
                       kAppTitle) != ui::MsgBoxResult::Yes)
            continue;
        // Removes by the name read earlier. A failure is reported, and the loop moves on to the
        // next program ID.
        if (!attempt([&] { templates.Remove(name); }))
            ui::MsgBox(kMsgCannotRemove + name, ui::vbCritical, kAppTitle);
    }
}

} // namespace

// Server and system levels need no template; every other level looks the template up by program
// ID. A failure in that lookup, or in getting the level's collection, ends the call quietly.
void RemoveCommand(std::int32_t level, std::int32_t commandId, const std::string& programId,
                   const std::string& lonMarkObject) {
    std::shared_ptr<ComponentApps> apps;
    try {
        std::shared_ptr<DeviceTemplate> deviceTemplate;
        if (level != kLevelServer && level != kLevelSystem)
            deviceTemplate = systemTemplates()->ItemByProgramId(programId);
        apps = ComponentAppsOfLevel(level, deviceTemplate.get(), lonMarkObject);
    } catch (...) {
        return;
    }
    if (!apps)
        return;
    int count = 0;
    if (!attempt([&] { count = apps->Count(); }))
        return;
    // Walks from Count down to 1 so that removing item i does not shift the items still to be
    // visited. Example: with 3 items, removing item 3 leaves items 1 and 2 where they were.
    for (int i = count; i >= 1; --i) {
        bool ours = false;
        std::int32_t appCommand = 0;
        // If the item cannot be read, it is treated as not ours and stays.
        if (!attempt([&] {
                auto app = apps->Item(i);
                appCommand = checked(app).CommandId();
                ours = app->ProgId() == kProgId && appCommand == commandId;
            }))
            continue;
        if (!ours)
            continue;
        // The progress text shows the program ID and the command id read from the application.
        attempt([&] {
            showProgress(programId + kLineBreak + kMsgDeregisterCommand + std::to_string(appCommand) +
                         kMsgEllipsis);
        });
        attempt([&] { apps->Remove(i); });
    }
}

void DeregisterCommands(bool removeUnusedTemplates, bool includeServerLevel) {
    Hourglass pointer;

    std::shared_ptr<DeviceTemplates> templates;
    std::vector<std::string> found;
    // If the templates cannot be read, found stays empty. No template-level command is then
    // removed, but the system-level Register command below is still removed.
    try {
        templates = systemTemplates();
        std::string lastCandidate;
        found = FindTemplateProgramIds(*templates, NormalProgramIdRange(), lastCandidate);
    } catch (...) {
        found.clear();
    }

    try {
        for (const auto& programId : found) {
            for (const auto& entry : SupportedCommands) {
                // When includeServerLevel is false, server-level entries are skipped.
                // DeregisterFromAllNetworks passes false on every system after the first one that
                // opened.
                if (!includeServerLevel && entry.RegisterLevel == kLevelServer)
                    continue;
                // Passes the program ID read back from the template, not the string found by the
                // search.
                const std::string templateId = checked(templates->ItemByProgramId(programId)).ProgramId();
                RemoveCommand(entry.RegisterLevel, entry.CommandId, templateId, entry.LonMarkObject);
            }
        }
        // Removes the system-level Register command, which needs no template or LonMark object.
        RemoveCommand(kLevelSystem, kCommandRegister, "", "");
    } catch (...) {
        // An error in the loop ends the call before any template is offered for removal.
        return;
    }

    // Templates are offered only when asked for, only in an interactive run, and only when the
    // collection was read.
    if (removeUnusedTemplates && g_ShowProgress && templates)
        offerUnusedTemplates(*templates, found);
}

// Each step is its own attempt, so one failure still lets the later steps run. The network loop is
// skipped only when the server could not be opened or its network count could not be read.
void DeregisterFromAllNetworks(bool exhaustive) {
    attempt([] { InitCommandTable(); });
    showProgress(kMsgOpeningServer);

    std::shared_ptr<Networks> networks;
    int count = 0;
    // Takes the object server from the main window; fMain loads that window if it is not loaded.
    attempt([] { g_ObjectServer = fMain().LcaOS(); });
    attempt([] { checked(g_ObjectServer).setRemote(false); });
    const bool opened = attempt([&] {
        checked(g_ObjectServer).Open();
        networks = g_ObjectServer->Networks();
        count = checked(networks).Count();
    });

    // The object server's own list is shared by all networks: it is cleaned
    // once, with the first network whose system could be opened.
    bool serverLevelDone = false;
    for (int n = 1; opened && n <= count; ++n) {
        std::shared_ptr<NetworkServiceDevice> serviceDevice;
        std::shared_ptr<NetworkInterface> keptInterface;
        bool interfaceCleared = false;
        // The mode this system had when it was opened here; nothing read,
        // nothing written back.
        std::optional<std::int16_t> keptMode;

        // A network that fails to open still goes through the close and reset steps at the end of
        // the loop.
        bool networkOpen = attempt([&] {
            g_Network = networks->Item(n);
            showProgress(kMsgOpening + checked(g_Network).Name() + kMsgEllipsis);
            g_Network->Open();
        });
        bool systemOpen = false;
        if (networkOpen) {
            // Only the network's first system is used.
            attempt([&] { g_System = checked(g_Network->Systems()).Item(1); });
            // interfaceCleared is set only after the interface has been saved and cleared, so that
            // only a real change is put back.
            attempt([&] {
                serviceDevice = checked(g_System).NetworkServiceDevice();
                keptInterface = checked(serviceDevice).NetworkInterface();
                serviceDevice->setNetworkInterface(nullptr);
                interfaceCleared = true;
            });
            attempt([&] {
                showProgress(kMsgOpening + checked(g_System).Name() + kMsgEllipsis + kLineBreak +
                             kMsgEngineered);
            });
            systemOpen = attempt([&] {
                checked(g_System).Open();
                keptMode = g_System->ManagementMode();
            });
            // Second try: the saved interface is put back before opening again. With
            // interfaceCleared now false, the end of the loop does not restore it a second time.
            if (!systemOpen) {
                attempt([&] {
                    if (interfaceCleared)
                        checked(serviceDevice).setNetworkInterface(keptInterface);
                    interfaceCleared = false;
                });
                attempt([&] {
                    showProgress(kMsgOpening + checked(g_System).Name() + kMsgEllipsis + kLineBreak +
                                 kMsgInterface + (keptInterface ? keptInterface->Name() : std::string()) +
                                 "'");
                });
                systemOpen = attempt([&] {
                    checked(g_System).Open();
                    keptMode = g_System->ManagementMode();
                });
            }
            if (systemOpen) {
                showProgress(kMsgDeregistering);
                // serverLevelDone becomes true even when DeregisterCommands fails, so the server
                // level gets only one attempt, with the first system that opened.
                attempt([&] { DeregisterCommands(exhaustive, !serverLevelDone); });
                serverLevelDone = true;
            }
        }

        // keptMode is set only when a system opened, so only then is the mode written back before
        // the close.
        if (keptMode)
            attempt([&] { checked(g_System).setManagementMode(*keptMode); });
        attempt([] { checked(g_System).Close(); });
        // Removing the plug-in leaves the network database's interface as it was.
        if (interfaceCleared)
            attempt([&] { checked(serviceDevice).setNetworkInterface(keptInterface); });
        attempt([] { checked(g_Network).Close(); });
        // The globals are reset on every pass, so the next network starts with none of them set.
        g_System.reset();
        g_Network.reset();
    }

    if (g_ShowProgress) {
        // In an interactive run the progress window is dropped and events are pumped before the
        // object server closes.
        attempt([] { fProgress().drop(); });
        ui::DoEvents();
    }
    attempt([] { checked(g_ObjectServer).Close(); });
    g_ObjectServer.reset();
}

} // namespace shell
