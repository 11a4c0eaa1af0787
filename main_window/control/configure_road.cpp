// The road of a Configure command: bind the device model, check the resource
// files and set the LonMark object modes, show the template, make sure the
// network is OnNet and the device commissioned and online, then read the
// device and fill the tab shown. A failed check or a No ends the road with
// nothing read.

#include "main_window/form/device_setup_controls.h"
#include "main_window/window/f_main.h"
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/functional_profile_reader.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/catalog/resource_file.h"
#include "platform/lns/lns.h"
#include "platform/runtime/abort_retry_ignore.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/error_scope.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"
#include "shell/f_progress.h"
#include "shell/m_main.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"
#include "shell/resource_catalog_check.h"

#include <exception>
#include <functional>

namespace main_window {

namespace {
using platform::runtime::checked;
using platform::runtime::ErrorChoice;
using platform::runtime::PlatformError;
using platform::runtime::StepOutcome;
using platform::ui::MsgBoxResult;
using platform::ui::vbAbortRetryIgnore;
using platform::ui::vbCritical;
using platform::ui::vbExclamation;
using platform::ui::vbInformation;
using platform::ui::vbYesNo;

constexpr const char* kNoResourcesQuestion =
    "The resource files required for this device are not present on this computer. Browsing and data "
    "formating capabilities might be restricted to standard types and standard functional profile templates. "
    "Do you want to continue?";
constexpr const char* kNoModesQuestion =
    "Unable to set the Mode for the LonMark Objects, do you want to proceed?";
constexpr const char* kCommandErrorHead = "Error - ";
constexpr const char* kCommandErrorLine = "Line ";
constexpr const char* kCommandErrorTail = " in ProcessDeviceCommand";
constexpr const char* kCannotConfigureLine = "g_CannotConfigure = True";
constexpr int kLabelStoreDevice = 10;
constexpr int kLabelRoad = 20;

constexpr const char* kDrfProgress = "Complete DRF look-up in progress...";
constexpr const char* kLonWorksKey = "SOFTWARE\\LonWorks";
constexpr const char* kLonWorksPathValue = "LonWorks Path";
constexpr const char* kTypesFolder = "\\Types";
constexpr const char* kErrorClosingCatalog = "Error closing the catalog";
constexpr std::int16_t kScopes[] = {6, 5, 4, 3};
constexpr std::int32_t kOpenProfileFile = 4;
// A catalog call's status before the call has reported one.
constexpr std::int32_t kStatusNotRun = -1;

constexpr const char* kOnNetProgress = "Setting LonMaker to 'OnNet' ...";
constexpr const char* kTestingProgress = "Testing the device...";
constexpr const char* kStateProgress = "Reading the device state...";
constexpr const char* kInitializingProgress = "Initializing the VTU ...";
constexpr const char* kOffNetMessage =
    "ACTION REQUIRED\r\n\r\nLonMaker is in the 'OffNet' management mode.\r\n"
    "The network must be 'OnNet'.\r\rSet the network to 'OnNet' from the "
    "LonMaker\\Network Properties\\Network Interface menu.";
constexpr std::int16_t kOffNet = 1;
constexpr std::int16_t kOnNet = 0;
constexpr std::int16_t kStateOnline = 4;
constexpr std::int16_t kStateSoftOffline = 12;
constexpr std::int16_t kReadEverything = 99;

bool askYesNo(const char* question) {
    return platform::ui::MsgBox(question, vbYesNo + vbExclamation) == MsgBoxResult::Yes;
}

void unloadProgress() {
    shell::fProgress().drop();
}

void progress(const std::string& text) {
    shell::fProgress()->DisplayStatus(text);
}

// The checks' error box: the description, Abort, Retry and Ignore, titled
// "fMain " and the procedure's name. Some procedures take the progress
// window down before the box shows.
std::function<ErrorChoice(const PlatformError&)> askAbortRetryIgnore(const std::string& procedure,
                                                                     bool unloadFirst) {
    return [title = "fMain " + procedure, unloadFirst](const PlatformError& e) {
        if (unloadFirst)
            unloadProgress();
        switch (platform::ui::MsgBox(e.description, vbAbortRetryIgnore + vbCritical, title)) {
        case MsgBoxResult::Abort:
            return ErrorChoice::Abort;
        case MsgBoxResult::Retry:
            return ErrorChoice::Retry;
        default:
            return ErrorChoice::Ignore;
        }
    };
}

// Runs the checks' statements: each one under the error box; an Ignore is
// remembered, an Abort ends the procedure.
class CheckSteps {
  public:
    CheckSteps(const std::string& procedure, bool unloadFirst)
        : ask_(askAbortRetryIgnore(procedure, unloadFirst)) {}

    // How the statement ended: done, failed and ignored, or aborted.
    template <class F> StepOutcome attempt(F&& statement) {
        const StepOutcome outcome =
            platform::runtime::runWithAbortRetryIgnore(std::forward<F>(statement), ask_);
        ignored_ = ignored_ || outcome == StepOutcome::Ignored;
        aborted_ = outcome == StepOutcome::Aborted;
        return outcome;
    }
    // False when the user chose Abort.
    template <class F> bool run(F&& statement) {
        return attempt(std::forward<F>(statement)) != StepOutcome::Aborted;
    }
    // A condition: an ignored failure counts as met, as the statement under
    // the test then runs. Empty when the user chose Abort.
    template <class F> std::optional<bool> test(F&& condition) {
        bool met = true;
        const StepOutcome outcome =
            platform::runtime::runWithAbortRetryIgnore([&] { met = static_cast<bool>(condition()); }, ask_);
        ignored_ = ignored_ || outcome == StepOutcome::Ignored;
        if (outcome == StepOutcome::Aborted)
            return std::nullopt;
        return outcome == StepOutcome::Done ? met : true;
    }
    bool ignored() const { return ignored_; }

  private:
    std::function<ErrorChoice(const PlatformError&)> ask_;
    bool ignored_ = false;
    bool aborted_ = false;
};
} // namespace

void FMain::ProcessDeviceCommand(std::shared_ptr<platform::lns::AppDevice>& TheDevice, shell::CommandEntry&) {
    platform::runtime::ErrorScope scope([](const PlatformError& e, int label) {
        shell::AddLogEntry(kCommandErrorHead + e.description + kCommandErrorLine + std::to_string(label) +
                           kCommandErrorTail);
    });
    scope.step(kLabelStoreDevice, [&] { setAppDevice(TheDevice); });
    scope.step(kLabelRoad, [&] { m_DeviceModel()->setDevice(TheDevice); });

    if (scope.test(kLabelRoad, [] { return !shell::CheckResourceCatalog(); })) {
        // Only a catalog that answered says the files are missing; a registry
        // or a catalog that could not be read has said why in its box, and
        // the answer there stands.
        const auto end = shell::LastCatalogCheckEnd();
        if (end == shell::CatalogCheckEnd::UnreadAborted)
            return;
        if (end == shell::CatalogCheckEnd::CatalogAnswered && !askYesNo(kNoResourcesQuestion))
            return;
    } else if (!shell::g_RemoteClient) {
        if (scope.test(kLabelRoad, [&] { return !DrfLookUp(); }) && !askYesNo(kNoModesQuestion))
            return;
    }
    // A check that raises goes on as if it had passed.
    if (!scope.value(
            kLabelRoad, [&] { return SetDevTemplateLabel(); }, true))
        return;
    if (!scope.value(
            kLabelRoad, [&] { return InitDevice(); }, true))
        return;

    if (shell::g_CannotConfigure) {
        scope.step(kLabelRoad, [] { shell::AddLogEntry(kCannotConfigureLine); });
        scope.step(kLabelRoad, [&] { cmdWink.setEnabled(false); });
        return;
    }
    scope.step(kLabelRoad, [&] { m_DeviceModel()->ReadDevice(kReadEverything); });
    scope.step(kLabelRoad, [&] { RefreshMainForm(0); });
    scope.step(kLabelRoad,
               [&] { ctl(form::device_setup::txtSPID).setText(checked(appDevice()).ProgramId()); });
}

void FMain::ProcessLonMarkObjectCommand(std::shared_ptr<platform::lns::LonMarkObject>& TheLMObject,
                                        shell::CommandEntry&) {
    // Collection, interface, device: the object's third parent is its device.
    using namespace platform::lns;
    try {
        auto collection = std::dynamic_pointer_cast<LonMarkObjects>(checked(TheLMObject).Parent());
        auto deviceInterface = std::dynamic_pointer_cast<Interface>(checked(collection).Parent());
        setAppDevice(std::dynamic_pointer_cast<AppDevice>(checked(deviceInterface).Parent()));
    } catch (...) {
    }
    try {
        m_DeviceModel()->setDevice(appDevice());
    } catch (...) {
    }
}

bool FMain::DrfLookUp() {
    using platform::catalog::kStatusSuccess;
    CheckSteps steps("DrfLookUp", false);
    platform::catalog::ResourceCatalog catalog;
    platform::catalog::FunctionalProfileReader reader;
    platform::catalog::ResourceFile resourceFile;
    std::int32_t catalogHandle = 0;
    bool catalogOpen = false;

    // Once asked to close, the catalog counts as closed: a failed close is
    // the user's to retry, never repeated on the way out.
    const auto closeCatalog = [&] {
        if (!catalogOpen)
            return true;
        catalogOpen = false;
        std::int32_t status = 0;
        if (!steps.run([&] { catalog.Close(catalogHandle, status); }))
            return false;
        if (status != kStatusSuccess)
            platform::ui::MsgBox(kErrorClosingCatalog, vbCritical);
        return true;
    };
    const auto failureExit = [&] {
        closeCatalog();
        unloadProgress();
        return false;
    };
    // A file left behind by an abort is closed without asking: the look-up
    // is ending anyway.
    const auto dropFile = [&](std::int32_t fileHandle) {
        try {
            std::int32_t ignored = 0;
            resourceFile.Close(fileHandle, ignored);
        } catch (...) {
        }
    };
    // Whatever way the look-up ends, also by an error nobody asked about,
    // the catalog is closed and the progress window does not stay behind.
    struct OnUnwind {
        const std::function<void()> cleanUp;
        const int exceptionsBefore = std::uncaught_exceptions();
        ~OnUnwind() {
            if (std::uncaught_exceptions() > exceptionsBefore)
                cleanUp();
        }
    } onUnwind{[&] {
        try {
            if (catalogOpen) {
                catalogOpen = false;
                std::int32_t ignored = 0;
                catalog.Close(catalogHandle, ignored);
            }
            unloadProgress();
        } catch (...) {
        }
    }};

    std::string programId;
    std::shared_ptr<platform::lns::LonMarkObjects> objects;
    std::string lonWorksPath;
    if (!steps.run([] { progress(kDrfProgress); }) ||
        !steps.run([&] { programId = checked(appDevice()).ProgramId(); }) ||
        !steps.run([&] { objects = checked(checked(appDevice()).Interface()).LonMarkObjects(); }) ||
        !steps.run(
            [&] { lonWorksPath = shell::CRegistry().MachineSetting(kLonWorksKey, kLonWorksPathValue); }))
        return failureExit();

    std::int32_t status = kStatusNotRun;
    if (!steps.run([&] {
            catalog.Open(lonWorksPath + kTypesFolder, platform::catalog::kOpenForLookup, catalogHandle,
                         status);
        }))
        return failureExit();
    catalogOpen = status == kStatusSuccess;
    if (!catalogOpen)
        return failureExit();

    int count = 0;
    if (!steps.run([&] { count = checked(objects).Count(); }))
        return failureExit();
    for (int position = 1; position <= count; ++position) {
        std::shared_ptr<platform::lns::LonMarkObject> object;
        std::int16_t profileKey = 0;
        if (!steps.run([&] { object = checked(objects).ItemAt(position); }) ||
            !steps.run([&] { profileKey = checked(object).ProfileKey(); }))
            return failureExit();
        bool found = false;
        for (const std::int16_t scope : kScopes) {
            if (found)
                break;
            // Each call starts from a failed status, so an ignored error
            // counts as the call's failure and never as a stale success.
            std::string fileName;
            std::int32_t version = 0, fileScope = 0;
            status = kStatusNotRun;
            if (!steps.run([&] {
                    catalog.Find(catalogHandle, programId, scope, platform::catalog::kFindProfileFile, 0,
                                 fileName, version, fileScope, status);
                }))
                return failureExit();
            if (status != kStatusSuccess)
                continue;

            std::int32_t fileHandle = 0;
            status = kStatusNotRun;
            const StepOutcome opened = steps.attempt(
                [&] { resourceFile.Open(fileName, kOpenProfileFile, version, 0, fileHandle, status); });
            if (opened == StepOutcome::Aborted)
                return failureExit();
            if (opened == StepOutcome::Ignored)
                continue; // nothing was opened
            if (status != kStatusSuccess) {
                // The file stays unread: Abort ends the look-up, Retry and
                // Ignore go on with the next scope.
                dropFile(fileHandle);
                if (askAbortRetryIgnore("DrfLookUp", false)(PlatformError{status, "", ""}) ==
                    ErrorChoice::Abort)
                    return failureExit();
                continue;
            }

            platform::catalog::FunctionalProfile profile;
            status = kStatusNotRun;
            if (!steps.run([&] { reader.ReadProfile(fileHandle, profileKey, profile, status); })) {
                dropFile(fileHandle);
                return failureExit();
            }
            if (status == kStatusSuccess) {
                found = true;
                const bool go = steps.run([&] { checked(object).setMode(scope); }) && steps.run([&] {
                    progress("Set " + checked(object).Name() + " mode = " + std::to_string(scope));
                });
                if (!go) {
                    dropFile(fileHandle);
                    return failureExit();
                }
            }
            std::int32_t closeStatus = 0;
            if (!steps.run([&] { resourceFile.Close(fileHandle, closeStatus); }))
                return failureExit();
        }
    }
    if (!closeCatalog()) {
        unloadProgress();
        return false;
    }
    return true;
}

bool FMain::SetDevTemplateLabel() {
    CheckSteps steps("SetDevTemplateLabel", true);
    // One statement: an Ignore leaves the box as it was and the label counts as set.
    const bool done = steps.run([&] {
        const std::string name = checked(checked(appDevice()).DeviceTemplate()).Name();
        std::string rest;
        ctl(form::device_setup::txtDeviceTemplate).setText(shell::SplitAt(name, "[", rest));
    });
    if (!done)
        unloadProgress();
    return done;
}

bool FMain::InitDevice() {
    CheckSteps steps("InitDevice", true);
    // Every return takes the progress window down.
    struct UnloadProgress {
        ~UnloadProgress() { unloadProgress(); }
    } unloadOnReturn;

    auto offNet = steps.test([] { return checked(shell::g_System).ManagementMode() == kOffNet; });
    if (!offNet)
        return false;
    if (*offNet) {
        if (!steps.run([] { progress(kOnNetProgress); }) || !steps.run([] { shell::StartShortTimer(1); }) ||
            !steps.run([] {
                platform::ui::EventLoop::instance().waitWhile([] { return shell::g_ShortTimerCount > 0; });
            }) ||
            !steps.run([] { checked(shell::g_System).setManagementMode(kOnNet); }))
            return false;
    }

    offNet = steps.test([] { return checked(shell::g_System).ManagementMode() == kOffNet; });
    if (!offNet)
        return false;
    if (*offNet) {
        shell::g_CannotConfigure = true;
        unloadProgress();
        platform::ui::MsgBox(kOffNetMessage, vbInformation);
        return false;
    }

    const auto notCommissioned = steps.test([&] { return !checked(appDevice()).Commissioned(); });
    if (!notCommissioned || *notCommissioned)
        return false;

    if (!steps.run([] { progress(kTestingProgress); }))
        return false;
    const auto testFailed = steps.test([&] { return checked(appDevice()).Test(); });
    if (!testFailed || *testFailed)
        return false;

    std::int16_t state = 0;
    if (!steps.run([] { progress(kStateProgress); }) ||
        !steps.run([&] { state = checked(appDevice()).State(); }))
        return false;
    if (steps.ignored())
        return false;

    switch (state) {
    case kStateOnline:
        shell::g_CannotConfigure = false;
        if (!steps.run([] { progress(kInitializingProgress); }))
            return false;
        platform::ui::EventLoop::instance().waitWhile([this] { return m_DeviceModel()->Initializing(); });
        return true;
    case kStateSoftOffline:
        // Put online for the next command.
        steps.run([&] { checked(appDevice()).setState(kStateOnline); });
        return false;
    default:
        return false;
    }
}

} // namespace main_window
