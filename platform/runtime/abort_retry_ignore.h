#pragma once
// The main window's device checks show a failing statement's error with Abort,
// Retry and Ignore: Retry runs the statement again, Ignore goes on, Abort ends
// the procedure with failure. Asking the user is left to the caller.

#include "platform/runtime/error_scope.h"

#include <functional>

namespace platform::runtime {

enum class ErrorChoice { Abort, Retry, Ignore };

enum class StepOutcome { Done, Ignored, Aborted };

template <class F>
StepOutcome runWithAbortRetryIgnore(F&& statement, const std::function<ErrorChoice(const PlatformError&)>& ask) {
    for (;;) {
        try {
            statement();
            return StepOutcome::Done;
        } catch (...) {
            PlatformError e = toPlatformError(std::current_exception());
            Err().set(e);
            switch (ask(e)) {
            case ErrorChoice::Retry:
                continue;
            case ErrorChoice::Ignore:
                return StepOutcome::Ignored;
            case ErrorChoice::Abort:
                return StepOutcome::Aborted;
            }
        }
    }
}

} // namespace platform::runtime
