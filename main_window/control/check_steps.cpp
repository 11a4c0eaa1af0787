/*
 * Implements the progress-window helpers and the error box that CheckSteps consults when a
 * statement fails. askAbortRetryIgnore builds a closure that holds the title and the unload
 * choice, shows the error description, and maps the button pressed to an ErrorChoice.
 */
#include "main_window/control/check_steps.h"

#include "platform/ui/message_box.h"
#include "shell/f_progress.h"

namespace main_window {

using platform::runtime::ErrorChoice;
using platform::runtime::PlatformError;
using platform::ui::MsgBoxResult;

void unloadProgress() {
    shell::fProgress().drop();
}

void progress(const std::string& text) {
    shell::fProgress()->DisplayStatus(text);
}

std::function<ErrorChoice(const PlatformError&)> askAbortRetryIgnore(const std::string& procedure,
                                                                     bool unloadFirst) {
    return [title = "fMain " + procedure, unloadFirst](const PlatformError& e) {
        if (unloadFirst)
            unloadProgress();
        switch (platform::ui::MsgBox(e.description,
                                     platform::ui::vbAbortRetryIgnore + platform::ui::vbCritical, title)) {
        case MsgBoxResult::Abort:
            return ErrorChoice::Abort;
        case MsgBoxResult::Retry:
            return ErrorChoice::Retry;
        // Any result other than Abort or Retry is treated as Ignore.
        default:
            return ErrorChoice::Ignore;
        }
    };
}

} // namespace main_window
