#include "shell/resource_catalog_check.h"

#include "platform/catalog/catalog_status.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/runtime/abort_retry_ignore.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"
#include "shell/command_table.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"

#include <memory>
#include <optional>

namespace shell {

namespace {

namespace catalog = platform::catalog;
using platform::runtime::ErrorChoice;
using platform::runtime::StepOutcome;

constexpr const char* kTypesFolder = "\\Types";
constexpr const char* kMsgRemoteResources =
    "Register this Plug-In on the LNS Server computer to ensure all resource files required by this "
    "Plug-In are available to the server. Failure to do so may cause unexpected errors.";
constexpr const char* kLogStatus = "Resource catalog status ";

ErrorChoice askUser(const std::string& description) {
    using platform::ui::MsgBoxResult;
    switch (platform::ui::MsgBox(description, platform::ui::vbCritical | platform::ui::vbAbortRetryIgnore,
                                 kAppTitle)) {
    case MsgBoxResult::Retry:
        return ErrorChoice::Retry;
    case MsgBoxResult::Ignore:
        return ErrorChoice::Ignore;
    default:
        return ErrorChoice::Abort;
    }
}

// Runs one step; an error asks Abort, Retry or Ignore, and the run's result
// keeps its description.
template <class F> StepOutcome stepOutcome(CatalogResult& run, F&& statement) {
    return platform::runtime::runWithAbortRetryIgnore(std::forward<F>(statement), [&run](const auto& e) {
        run.error = e.description;
        return askUser(e.description);
    });
}

// The same; false on Abort.
template <class F> bool step(CatalogResult& run, F&& statement) {
    return stepOutcome(run, std::forward<F>(statement)) != StepOutcome::Aborted;
}

// A box said why the registry or the catalog could not be read.
void noteUnread(CatalogResult& run, StepOutcome outcome) {
    run.end =
        outcome == StepOutcome::Aborted ? CatalogCheckEnd::UnreadAborted : CatalogCheckEnd::UnreadIgnored;
}

// The LonWorks folder; an empty one is offered for Retry. Nothing on Abort,
// and on Ignore too: without a folder there is no catalog to go on with. A
// registry that cannot be read shows its reason in the box.
std::optional<std::string> lonWorksFolder(CatalogResult& run) {
    for (;;) {
        std::string folder;
        const auto outcome = stepOutcome(run, [&] { folder = LonWorksPathSettingOrRaise(); });
        if (outcome != StepOutcome::Done) {
            noteUnread(run, outcome);
            return std::nullopt;
        }
        if (!folder.empty())
            return folder;
        if (askUser("") != ErrorChoice::Retry)
            return std::nullopt;
    }
}

// The folder part of a resource entry's path, blanks trimmed.
std::string resourceFolder(const std::string& path) {
    const auto slash = path.find_last_of('\\');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const auto begin = folder.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    return folder.substr(begin, folder.find_last_not_of(' ') - begin + 1);
}

void logStatus(const char* operation, std::int32_t status) {
    AddLogEntry(std::string(kLogStatus) + operation + " " + std::to_string(status));
}

// The catalog is closed once more at the end of a failure; what that close
// reports is of no interest and shows no box.
void closeQuietly(const std::unique_ptr<catalog::ResourceCatalog>& resourceCatalog, std::int32_t handle) {
    if (!resourceCatalog)
        return;
    try {
        std::int32_t ignored = 0;
        resourceCatalog->Close(handle, ignored);
    } catch (...) {
    }
}

// Finds the LonWorks folder and opens its types catalog in `mode`. False when
// there is no folder or the catalog could not be opened (its box answered
// with Abort or Ignore: there is no catalog to go on with); `status` is what
// Open reported.
bool openCatalog(CatalogResult& run, std::unique_ptr<catalog::ResourceCatalog>& resourceCatalog,
                 std::int16_t mode, std::int32_t& handle, std::int32_t& status) {
    auto folder = lonWorksFolder(run);
    if (!folder)
        return false;
    resourceCatalog = std::make_unique<catalog::ResourceCatalog>();
    const auto outcome =
        stepOutcome(run, [&] { resourceCatalog->Open(*folder + kTypesFolder, mode, handle, status); });
    if (outcome != StepOutcome::Done)
        noteUnread(run, outcome);
    return outcome == StepOutcome::Done;
}

// Looks up the entry's resource set; false when the step was aborted.
bool findResourceSet(CatalogResult& run, catalog::ResourceCatalog& resourceCatalog, std::int32_t handle,
                     const ResourceEntry& entry, std::int32_t& status) {
    std::string fileName;
    std::int32_t first = 0, second = 0;
    return step(run, [&] {
        resourceCatalog.Find(handle, entry.ScopeProgramId, entry.Scope, catalog::kFindResourceSet, 0,
                             fileName, first, second, status);
    });
}

// False when the close step was aborted or Close reported a failure.
bool closeCatalog(CatalogResult& run, catalog::ResourceCatalog& resourceCatalog, std::int32_t handle,
                  std::int32_t& status) {
    return step(run, [&] { resourceCatalog.Close(handle, status); }) && status == catalog::kStatusSuccess;
}

} // namespace

CatalogResult AddResourcesToCatalog() {
    CatalogResult run;
    std::unique_ptr<catalog::ResourceCatalog> resourceCatalog;
    std::int32_t handle = 0;
    auto fail = [&] {
        closeQuietly(resourceCatalog, handle);
        return run;
    };

    std::int32_t status = catalog::kStatusSuccess;
    if (!openCatalog(run, resourceCatalog, catalog::kOpenForUpdate, handle, status))
        return fail();
    if (status != catalog::kStatusSuccess) {
        logStatus("Open", status);
        return fail();
    }
    if (!step(run, [] { InitResourceTable(); }))
        return fail();

    for (const auto& entry : ResourceTable) {
        if (!findResourceSet(run, *resourceCatalog, handle, entry, status))
            return fail();
        if (status == catalog::kStatusNotFound) {
            if (!step(run,
                      [&] { resourceCatalog->AddDirectory(handle, resourceFolder(entry.Path), status); }))
                return fail();
            if (status != catalog::kStatusSuccess) {
                logStatus("AddDirectory", status);
                return fail();
            }
            if (!step(run, [&] { resourceCatalog->Refresh(handle, status); }))
                return fail();
            if (status != catalog::kStatusSuccess) {
                logStatus("Refresh", status);
                return fail();
            }
        } else if (status != catalog::kStatusSuccess) {
            logStatus("Find", status);
            return fail();
        }
    }

    if (!closeCatalog(run, *resourceCatalog, handle, status))
        return fail();
    resourceCatalog.reset();

    if (g_RemoteClient)
        platform::ui::MsgBox(kMsgRemoteResources, platform::ui::vbExclamation | platform::ui::vbOKOnly,
                             kAppTitle);
    run.succeeded = true;
    return run;
}

CatalogResult CheckResourceCatalog() {
    CatalogResult run;
    if (g_CatalogChecked) {
        run.succeeded = true;
        return run;
    }
    std::unique_ptr<catalog::ResourceCatalog> resourceCatalog;
    std::int32_t handle = 0;
    auto fail = [&] {
        closeQuietly(resourceCatalog, handle);
        g_CatalogChecked = false;
        return run;
    };

    std::int32_t status = catalog::kStatusSuccess;
    if (!openCatalog(run, resourceCatalog, catalog::kOpenForLookup, handle, status))
        return fail();
    if (status != catalog::kStatusSuccess)
        return fail();

    for (const auto& entry : ResourceTable) {
        if (!findResourceSet(run, *resourceCatalog, handle, entry, status))
            return fail();
        if (status != catalog::kStatusSuccess)
            return fail();
    }

    if (!closeCatalog(run, *resourceCatalog, handle, status))
        return fail();
    g_CatalogChecked = true;
    run.succeeded = true;
    return run;
}

} // namespace shell
