#pragma once
// The Configure road's checks run their statements one by one under an error
// box with Abort, Retry and Ignore, titled "fMain " and the procedure's name;
// an Ignore is remembered, an Abort ends the procedure. The progress window
// shows how far the road has come.

#include "platform/runtime/abort_retry_ignore.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace main_window {

// Takes the progress window down; the next progress text makes it again.
void unloadProgress();
// Shows a progress text (and the progress window when it is down).
void progress(const std::string& text);

// The checks' error box: the description, Abort, Retry and Ignore, titled
// "fMain " and the procedure's name. Some procedures take the progress
// window down before the box shows.
std::function<platform::runtime::ErrorChoice(const platform::runtime::PlatformError&)>
askAbortRetryIgnore(const std::string& procedure, bool unloadFirst);

class CheckSteps {
  public:
    CheckSteps(const std::string& procedure, bool unloadFirst)
        : ask_(askAbortRetryIgnore(procedure, unloadFirst)) {}

    // How the statement ended: done, failed and ignored, or aborted.
    template <class F> platform::runtime::StepOutcome attempt(F&& statement) {
        const auto outcome = platform::runtime::runWithAbortRetryIgnore(std::forward<F>(statement), ask_);
        ignored_ = ignored_ || outcome == platform::runtime::StepOutcome::Ignored;
        return outcome;
    }
    // False when the user chose Abort.
    template <class F> bool run(F&& statement) {
        return attempt(std::forward<F>(statement)) != platform::runtime::StepOutcome::Aborted;
    }
    // A condition: an ignored failure counts as met, as the statement under
    // the test then runs. Empty when the user chose Abort.
    template <class F> std::optional<bool> test(F&& condition) {
        bool met = true;
        const auto outcome = attempt([&] { met = static_cast<bool>(condition()); });
        if (outcome == platform::runtime::StepOutcome::Aborted)
            return std::nullopt;
        return outcome == platform::runtime::StepOutcome::Done ? met : true;
    }
    // The procedure's error box for a failure no statement raised.
    platform::runtime::ErrorChoice ask(const platform::runtime::PlatformError& error) const {
        return ask_(error);
    }
    bool ignored() const { return ignored_; }

  private:
    std::function<platform::runtime::ErrorChoice(const platform::runtime::PlatformError&)> ask_;
    bool ignored_ = false;
};

} // namespace main_window
