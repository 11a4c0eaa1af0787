/*
 * Registers the plug-in's commands in an LNS network. RegisterCommands finds the device templates
 * whose program IDs fall in the registration range, and creates one from a XIF file when none
 * exists. For each template and each SupportedCommands entry, it then finds or adds the plug-in's
 * component application in the collection the entry's level selects, and sets its fields and
 * default action. A default-action answer is asked once per entry name. Template-creation failures
 * travel as RegistrationFailure with their own context; other errors are caught whole. Last,
 * resources are added to the catalog.
 */
#include "shell/register_commands.h"

#include "platform/lns/lns.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/error_scope.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "shell/command_table.h"
#include "shell/f_hidden.h"
#include "shell/f_progress.h"
#include "shell/hourglass.h"
#include "shell/m_main.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"
#include "shell/program_id_range.h"
#include "shell/resource_catalog_check.h"
#include "shell/xif_files.h"

#include <map>
#include <optional>

namespace shell {

namespace {

using namespace platform::lns;
using platform::runtime::checked;
using platform::runtime::PlatformError;
namespace ui = platform::ui;

constexpr std::int32_t kTemplateKind = 1;
constexpr int kMaxNames = 1000;

constexpr const char* kLogCreateStart = "MMain.CreateComponentApp - Start";
constexpr const char* kLogFindNameStart = "MMain.FindName - Start";

constexpr const char* kCtxRemoteClient = "Remote client cannot add a template.";
constexpr const char* kCtxNoXif = "Unable to find XIF file / create a template.";
constexpr const char* kCtxNoName = "Could not create a unique template name.";
constexpr const char* kCtxImport = "Could not import the external interface file ";
constexpr const char* kCtxNotCreated = "ComponentApp was not created.";
constexpr const char* kMsgErrorAdding = "Error adding command ";
constexpr const char* kMsgForTemplate = " for Device Template";
constexpr const char* kMsgAdding = "Adding command ";
constexpr const char* kMsgFor = " for ";
constexpr const char* kMsgObjects = " objects...";
constexpr const char* kMsgResources =
    "Unable to add the resources listed in the ResourceTable to the catalog";
constexpr const char* kAskMake = "Do you wish to make ";
constexpr const char* kAskDefaultFor = " the default action for ";
constexpr const char* kAskLonMarkObject = " the default action for the LonMark object ";
constexpr const char* kAskOn = " on ";
constexpr const char* kAskDevices = " devices?";
constexpr const char* kAskObjects = " objects?";
constexpr const char* kLineBreak = "\n";

// A failure that ends the run: the error pending then (if any) and the
// context text the box shows under it.
struct RegistrationFailure {
    std::optional<PlatformError> error;
    std::string context;
};

// It throws rather than returns, so a call inside a catch handler, as in removeAndFail, leaves
// that handler with the new failure.
[[noreturn]] void fail(std::string context, std::optional<PlatformError> error = std::nullopt) {
    throw RegistrationFailure{std::move(error), std::move(context)};
}

// An error's description and the context a box shows under it, on one line.
std::string oneLine(const std::string& description, const std::string& context) {
    // ("Type mismatch", "") gives "Type mismatch"; when both are present they are joined by one
    // space, so no line break reaches the returned text.
    if (description.empty() || context.empty())
        return description + context;
    return description + " " + context;
}

std::string numbered(const std::string& base, int n) {
    // ("Foo", 3) gives "Foo (3)".
    return base + " (" + std::to_string(n) + ")";
}

std::string question(const CommandEntry& entry, const std::string& templateName) {
    const std::string command = CommandName(entry.CommandId);
    // Template-level entries ask about the template's devices, and LonMark-object entries also
    // name the object; any other level asks about the object type as a whole.
    switch (entry.RegisterLevel) {
    case kLevelTemplate:
        return kAskMake + command + kAskDefaultFor + templateName + kAskDevices;
    case kLevelLonMarkObject:
        return kAskMake + command + kAskLonMarkObject + entry.LonMarkObject + kAskOn + templateName +
               kAskDevices;
    default:
        return kAskMake + command + kAskDefaultFor +
               ObjectTypeName(static_cast<std::int16_t>(entry.ObjectType)) + kAskObjects;
    }
}

// The plug-in's application of this entry in the collection, by position.
std::shared_ptr<ComponentApp> findOwnApp(ComponentApps& apps, const CommandEntry& entry) {
    const int count = apps.Count();
    // Items are numbered from 1. The first application matching ProgID, command and object type is
    // taken, so a later duplicate is left as it is.
    for (int i = 1; i <= count; ++i) {
        auto app = apps.Item(i);
        if (app && app->ProgId() == kProgId && app->CommandId() == entry.CommandId &&
            app->ObjectType() == entry.ObjectType)
            return app;
    }
    return nullptr;
}

// A new template from the device's XIF file; its program ID.
std::string createTemplate(DeviceTemplates& templates, const std::string& lastCandidate,
                           const ProgramIdRange& range) {
    // With g_RemoteClient set from the object server, no template is added and the run fails with
    // that context.
    if (g_RemoteClient)
        fail(kCtxRemoteClient);
    std::string xifPath = FindXifFile(lastCandidate);
    if (xifPath.empty())
        LocateXifFile(xifPath, lastCandidate);
    if (xifPath.empty())
        fail(kCtxNoXif);

    // The new template is named from the first entry's TemplateName, made unique by FindName.
    const std::string name = FindName(SupportedCommands[0].TemplateName, templates);
    if (name.empty())
        fail(kCtxNoName);

    auto deviceTemplate = templates.Add(name, kTemplateKind);
    const std::string importFailed = kCtxImport + xifPath + ".";
    // A failed import takes its new template with it; the box then shows the
    // removal's error, if the removal failed too.
    auto removeAndFail = [&] {
        std::optional<PlatformError> removal;
        try {
            templates.Remove(name);
        } catch (...) {
            removal = platform::runtime::toPlatformError(std::current_exception());
        }
        // Whether or not the removal succeeded, the run fails with the import context; a removal
        // error only adds its description above it.
        fail(importFailed, removal);
    };
    try {
        checked(deviceTemplate).Import(xifPath);
    } catch (...) {
        removeAndFail();
    }
    // An .XFB that lay beside the file may describe another device; such a
    // template is not the plug-in's and is not kept.
    std::string programId;
    try {
        programId = deviceTemplate->ProgramId();
    } catch (...) {
        removeAndFail();
    }
    if (!IsPlugInProgramId(programId, range))
        removeAndFail();
    return programId;
}

// A new component application for the entry; nothing and the collection's
// refusal when it refused one (after a box).
std::shared_ptr<ComponentApp> addComponentApp(ComponentApps& apps, int commandIndex, std::string& refusal) {
    AddLogEntry(kLogCreateStart);
    const CommandEntry& entry = SupportedCommands.at(static_cast<std::size_t>(commandIndex));
    auto taken = [&apps](const std::string& name) {
        try {
            return apps.Item(name) != nullptr;
        } catch (...) {
            return false;
        }
    };
    // Trace: if "Foo" is free, "Foo" is used. If "Foo" is taken and "Foo (1)" is free, "Foo (1)"
    // is used. If "Foo" to "Foo (999)" are all taken, the loop stops on "Foo (1000)" without
    // checking it. A look-up that raises counts as free.
    std::string name = entry.Name;
    // Names up to "(999)" are looked up; when that one is taken too, "(1000)"
    // is used as it is.
    for (int n = 1; n <= kMaxNames && taken(name); ++n) {
        name = numbered(entry.Name, n);
        if (n == kMaxNames)
            break;
    }
    try {
        return apps.Add(name, kProgId, static_cast<std::int16_t>(entry.ObjectType));
    } catch (...) {
        // The refusal is boxed here and its description handed back, so the caller decides whether
        // the run fails.
        const PlatformError error = platform::runtime::toPlatformError(std::current_exception());
        ui::MsgBox(std::to_string(error.number) + error.description, ui::vbOKOnly, kAppTitle);
        refusal = error.description;
        return nullptr;
    }
}

// Registers every entry on the template. `context` takes the context text of
// a failure's box, `refusal` the collection's refusal of a new application,
// which the run then fails on (an application that is not there).
void registerOnTemplate(DeviceTemplates& templates, const std::string& programId,
                        std::map<std::string, bool>& answers, std::string& context, std::string& refusal) {
    auto deviceTemplate = templates.ItemByProgramId(programId);
    const std::string templateName = checked(deviceTemplate).Name();
    for (std::size_t index = 0; index < SupportedCommands.size(); ++index) {
        const CommandEntry& entry = SupportedCommands[index];
        auto apps = ComponentAppsOfLevel(entry.RegisterLevel, deviceTemplate.get(), entry.LonMarkObject);
        // A level with no collection skips only this entry. The status line says so, context keeps
        // the text for a later failure's box, and the loop goes on.
        if (!apps) {
            fProgress()->DisplayStatus(kMsgErrorAdding + CommandName(entry.CommandId) + kMsgForTemplate +
                                       templateName + ". " + kLineBreak + kCtxNotCreated);
            ui::DoEvents();
            context = kCtxNotCreated;
            continue;
        }
        fProgress()->DisplayStatus(templateName + kLineBreak + kMsgAdding + CommandName(entry.CommandId) +
                                   kMsgFor + ObjectTypeName(static_cast<std::int16_t>(entry.ObjectType)) +
                                   kMsgObjects);
        ui::DoEvents();

        auto app = findOwnApp(*apps, entry);
        if (!app)
            app = addComponentApp(*apps, static_cast<int>(index), refusal);
        checked(app).setCommandId(entry.CommandId);
        app->setDescription(entry.Description);
        app->setVersion(kPlugInVersion);
        app->setManufacturerID(kManufacturerID);

        // Answers are keyed by entry name across all templates, so each entry's question is asked
        // at most once per run; an entry without AskDefault stores false without asking.
        auto known = answers.find(entry.Name);
        bool answer = false;
        if (known != answers.end()) {
            answer = known->second;
        } else {
            if (entry.AskDefault)
                answer = ui::MsgBox(question(entry, templateName), ui::vbQuestion | ui::vbYesNo,
                                    kPlugInName) == ui::MsgBoxResult::Yes;
            answers[entry.Name] = answer;
        }

        app->setDefaultAction(answer);
        if (answer) {
            // One default action per collection: the other plug-ins give way;
            // the plug-in's own other applications keep their flag.
            for (int i = apps->Count(); i >= 1; --i) {
                auto other = apps->Item(i);
                if (checked(other).ProgId() != kProgId)
                    other->setDefaultAction(false);
            }
        }
        ui::DoEvents();
    }
}

} // namespace

std::shared_ptr<ComponentApps> ComponentAppsOfLevel(std::int32_t level, DeviceTemplate* deviceTemplate,
                                                    const std::string& lonMarkObject) {
    // Server and system levels ignore the template and the LonMark-object name. A LonMark-object
    // level looks the object up by name in the template's interface. Any other level gives
    // nullptr, which registerOnTemplate reports as not created.
    switch (level) {
    case kLevelServer:
        return checked(g_ObjectServer).ComponentApps();
    case kLevelSystem:
        return checked(g_System).ComponentApps();
    case kLevelTemplate:
        return checked(deviceTemplate).ComponentApps();
    case kLevelLonMarkObject: {
        auto objects = checked(checked(deviceTemplate).Interface()).LonMarkObjects();
        return checked(checked(objects).Item(lonMarkObject)).ComponentApps();
    }
    default:
        return nullptr;
    }
}

RegistrationResult RegisterCommands() {
    Hourglass pointer;
    // It is set before the search because createTemplate reads it to refuse adding a template.
    g_RemoteClient = checked(g_ObjectServer).Remote();
    const ProgramIdRange range = RegistrationProgramIdRange();
    auto templates = checked(checked(g_System).TemplateLibrary()).DeviceTemplates();
    // The collection is checked on its own here, outside the try, so anything it raises is not
    // turned into a box by the handlers below.
    checked(templates);

    std::string context;
    std::string refusal;
    try {
        std::string lastCandidate;
        std::vector<std::string> found = FindTemplateProgramIds(*templates, range, lastCandidate);
        // A template is created only when no candidate is found, and then only one, from the last
        // candidate's XIF file.
        if (found.empty())
            found.push_back(createTemplate(*templates, lastCandidate, range));

        std::map<std::string, bool> answers;
        for (const auto& programId : found)
            registerOnTemplate(*templates, programId, answers, context, refusal);
    } catch (const RegistrationFailure& failure) {
        const std::string description = failure.error ? failure.error->description : std::string();
        ui::MsgBox(description + kLineBreak + failure.context, ui::vbCritical, kAppTitle);
        return {false, oneLine(description, failure.context)};
    } catch (...) {
        const PlatformError error = platform::runtime::toPlatformError(std::current_exception());
        // context here may be left over from an entry skipped earlier, not from the step that
        // raised.
        ui::MsgBox(error.description + kLineBreak + context, ui::vbCritical, kAppTitle);
        return {false, refusal.empty() ? oneLine(error.description, context) : refusal};
    }

    for (;;) {
        const CatalogResult added = AddResourcesToCatalog();
        if (added)
            return {true, {}};
        // Retry runs the catalog step again, and Ignore counts the run as done. Any other answer
        // fails it, with the catalog's own error text when it has one.
        switch (ui::MsgBox(kMsgResources, ui::vbInformation | ui::vbAbortRetryIgnore, kAppTitle)) {
        case ui::MsgBoxResult::Retry:
            continue;
        case ui::MsgBoxResult::Ignore:
            return {true, {}};
        default:
            // The catalog's own refusal (a hive or catalog it could not
            // read) says more than the question did.
            return {false, added.error.empty() ? std::string(kMsgResources) : added.error};
        }
    }
}

std::shared_ptr<ComponentApp> CreateComponentApp(ComponentApps& apps, int commandIndex) {
    std::string refusal;
    // The refusal text is dropped; a caller sees only the null result after the box.
    return addComponentApp(apps, commandIndex, refusal);
}

std::string FindName(const std::string& baseName, DeviceTemplates& templates) {
    AddLogEntry(kLogFindNameStart);
    // Tries the base name, then "(1)" to "(999)"; a name with no item, or whose look-up raises, is
    // free. When all 1000 are taken, the empty result makes createTemplate fail with kCtxNoName.
    for (int n = 0; n < kMaxNames; ++n) {
        std::string name = n == 0 ? baseName : numbered(baseName, n);
        try {
            if (!templates.Item(name))
                return name;
        } catch (...) {
            return name;
        }
    }
    return {};
}

} // namespace shell
