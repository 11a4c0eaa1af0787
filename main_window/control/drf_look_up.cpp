// The resource look-up of the Configure road: each LonMark object of the
// device takes as its mode the most specific resource scope (6 down to 3)
// whose resource file holds the object's functional profile. Every statement
// runs under the look-up's error box; an Abort ends the look-up through its
// failure exit, which closes the catalog and takes the progress window down.

#include "main_window/control/check_steps.h"
#include "main_window/window/f_main.h"
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/functional_profile_reader.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/catalog/resource_file.h"
#include "platform/lns/lns.h"
#include "platform/runtime/checked_ref.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"

#include <exception>

namespace main_window {

namespace {
using platform::catalog::kStatusSuccess;
using platform::runtime::checked;
using platform::runtime::ErrorChoice;
using platform::runtime::PlatformError;
using platform::runtime::StepOutcome;

constexpr const char* kProcedure = "DrfLookUp";
constexpr const char* kDrfProgress = "Complete DRF look-up in progress...";
constexpr const char* kLonWorksKey = "SOFTWARE\\LonWorks";
constexpr const char* kLonWorksPathValue = "LonWorks Path";
constexpr const char* kTypesFolder = "\\Types";
constexpr const char* kErrorClosingCatalog = "Error closing the catalog";
constexpr std::int16_t kScopes[] = {6, 5, 4, 3};
constexpr std::int32_t kOpenProfileFile = 4;
// A catalog call's status before the call has reported one, so an ignored
// error counts as the call's failure and never as a stale success.
constexpr std::int32_t kStatusNotRun = -1;

// How the look-up of one object's profile under one scope ended.
enum class ScopeEnd { NotHere, Found, Aborted };

// One run of the look-up, from the first progress text to the closed catalog.
class ProfileLookUp {
  public:
    explicit ProfileLookUp(const FMain& window) : window_(window) {}
    ProfileLookUp(const ProfileLookUp&) = delete;
    ProfileLookUp& operator=(const ProfileLookUp&) = delete;
    // Whatever way the look-up ends, also by an error nobody asked about,
    // the catalog is closed and the progress window does not stay behind.
    ~ProfileLookUp() {
        if (std::uncaught_exceptions() > exceptionsBefore_)
            cleanUpUnasked();
    }

    bool run() {
        int count = 0;
        if (!readDevice() || !openCatalog() || !steps_.run([&] { count = checked(objects_).Count(); }))
            return failureExit();
        for (int position = 1; position <= count; ++position)
            if (!setModeOf(position))
                return failureExit();
        return closeCatalog() || failureExit();
    }

  private:
    // The progress text, the device's program ID and LonMark objects, and
    // the LonWorks folder.
    bool readDevice() {
        return steps_.run([] { progress(kDrfProgress); }) &&
               steps_.run([&] { programId_ = checked(window_.appDevice()).ProgramId(); }) && steps_.run([&] {
                   objects_ = checked(checked(window_.appDevice()).Interface()).LonMarkObjects();
               }) &&
               steps_.run([&] {
                   lonWorksPath_ = shell::CRegistry().MachineSetting(kLonWorksKey, kLonWorksPathValue);
               });
    }

    bool openCatalog() {
        std::int32_t status = kStatusNotRun;
        if (!steps_.run([&] {
                catalog_.Open(lonWorksPath_ + kTypesFolder, platform::catalog::kOpenForLookup, catalogHandle_,
                              status);
            }))
            return false;
        catalogOpen_ = status == kStatusSuccess;
        return catalogOpen_;
    }

    // The object at `position`: the first scope whose file holds its profile
    // becomes its mode; no such scope leaves the mode as it was. False on Abort.
    bool setModeOf(int position) {
        std::shared_ptr<platform::lns::LonMarkObject> object;
        std::int16_t profileKey = 0;
        if (!steps_.run([&] { object = checked(objects_).ItemAt(position); }) ||
            !steps_.run([&] { profileKey = checked(object).ProfileKey(); }))
            return false;
        for (const std::int16_t scope : kScopes) {
            const ScopeEnd end = lookUnder(object, profileKey, scope);
            if (end == ScopeEnd::Aborted)
                return false;
            if (end == ScopeEnd::Found)
                break;
        }
        return true;
    }

    // Finds the scope's resource file and opens it. A file that would not
    // open stays unread: Abort ends the look-up, Retry and Ignore go on with
    // the next scope.
    ScopeEnd lookUnder(const std::shared_ptr<platform::lns::LonMarkObject>& object, std::int16_t profileKey,
                       std::int16_t scope) {
        std::string fileName;
        std::int32_t version = 0, fileScope = 0;
        std::int32_t status = kStatusNotRun;
        if (!steps_.run([&] {
                catalog_.Find(catalogHandle_, programId_, scope, platform::catalog::kFindProfileFile, 0,
                              fileName, version, fileScope, status);
            }))
            return ScopeEnd::Aborted;
        if (status != kStatusSuccess)
            return ScopeEnd::NotHere;

        std::int32_t fileHandle = 0;
        status = kStatusNotRun;
        const StepOutcome opened = steps_.attempt(
            [&] { resourceFile_.Open(fileName, kOpenProfileFile, version, 0, fileHandle, status); });
        if (opened != StepOutcome::Done)
            return opened == StepOutcome::Aborted ? ScopeEnd::Aborted : ScopeEnd::NotHere; // nothing opened
        if (status != kStatusSuccess) {
            dropFile(fileHandle);
            return steps_.ask(PlatformError{status, "", ""}) == ErrorChoice::Abort ? ScopeEnd::Aborted
                                                                                   : ScopeEnd::NotHere;
        }
        return readProfile(object, profileKey, scope, fileHandle);
    }

    // Reads the object's profile from the open file; when the file holds it,
    // the scope becomes the object's mode. The file is closed either way.
    ScopeEnd readProfile(const std::shared_ptr<platform::lns::LonMarkObject>& object, std::int16_t profileKey,
                         std::int16_t scope, std::int32_t fileHandle) {
        platform::catalog::FunctionalProfile profile;
        std::int32_t status = kStatusNotRun;
        if (!steps_.run([&] { reader_.ReadProfile(fileHandle, profileKey, profile, status); })) {
            dropFile(fileHandle);
            return ScopeEnd::Aborted;
        }
        const bool found = status == kStatusSuccess;
        if (found && !(steps_.run([&] { checked(object).setMode(scope); }) && steps_.run([&] {
                progress("Set " + checked(object).Name() + " mode = " + std::to_string(scope));
            }))) {
            dropFile(fileHandle);
            return ScopeEnd::Aborted;
        }
        std::int32_t closeStatus = 0;
        if (!steps_.run([&] { resourceFile_.Close(fileHandle, closeStatus); }))
            return ScopeEnd::Aborted;
        return found ? ScopeEnd::Found : ScopeEnd::NotHere;
    }

    // Once asked to close, the catalog counts as closed: a failed close is
    // the user's to retry, never repeated on the way out. False on Abort.
    bool closeCatalog() {
        if (!catalogOpen_)
            return true;
        catalogOpen_ = false;
        std::int32_t status = 0;
        if (!steps_.run([&] { catalog_.Close(catalogHandle_, status); }))
            return false;
        if (status != kStatusSuccess)
            platform::ui::MsgBox(kErrorClosingCatalog, platform::ui::vbCritical);
        return true;
    }

    bool failureExit() {
        closeCatalog();
        unloadProgress();
        return false;
    }

    // A file left behind by an abort is closed without asking: the look-up
    // is ending anyway.
    void dropFile(std::int32_t fileHandle) {
        try {
            std::int32_t ignored = 0;
            resourceFile_.Close(fileHandle, ignored);
        } catch (...) {
        }
    }

    void cleanUpUnasked() noexcept {
        try {
            if (catalogOpen_) {
                catalogOpen_ = false;
                std::int32_t ignored = 0;
                catalog_.Close(catalogHandle_, ignored);
            }
            unloadProgress();
        } catch (...) {
        }
    }

    // Its device is read at each use, as the window holds it then.
    const FMain& window_;
    CheckSteps steps_{kProcedure, false};
    platform::catalog::ResourceCatalog catalog_;
    platform::catalog::FunctionalProfileReader reader_;
    platform::catalog::ResourceFile resourceFile_;
    std::int32_t catalogHandle_ = 0;
    bool catalogOpen_ = false;
    std::string programId_;
    std::shared_ptr<platform::lns::LonMarkObjects> objects_;
    std::string lonWorksPath_;
    const int exceptionsBefore_ = std::uncaught_exceptions();
};
} // namespace

bool FMain::DrfLookUp() {
    return ProfileLookUp(*this).run();
}

} // namespace main_window
