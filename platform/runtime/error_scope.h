#pragma once
// "Log and go on": a procedure that carries on after an error runs each of its
// statements through step(); a failing statement is reported with its line
// label and the procedure continues with the next one. A failing branch or
// loop test counts as held, so test() yields true when the condition throws.

#include "platform/runtime/err.h"
#include "platform/runtime/platform_error.h"

#include <exception>
#include <functional>
#include <type_traits>

namespace platform::runtime {

// Turns whatever a statement threw into the error the program sees.
PlatformError toPlatformError(const std::exception_ptr& error);

class ErrorScope {
  public:
    // Receives each failure with the label of the statement group it arose in.
    using Reporter = std::function<void(const PlatformError& error, int label)>;

    // Whether a failure is also left pending in Err, as a procedure that
    // resumes at the next statement leaves it, or Err is not touched, for a
    // procedure whose handler reports the error and resumes.
    enum class Pending { Left, Untouched };

    ErrorScope() = default;
    explicit ErrorScope(Reporter reporter, Pending pending = Pending::Left)
        : reporter_(std::move(reporter)), pending_(pending) {}

    // Runs one statement; true when it completed.
    template <class F> bool step(int label, F&& statement) {
        try {
            std::forward<F>(statement)();
            return true;
        } catch (...) {
            report(std::current_exception(), label);
            return false;
        }
    }

    // Evaluates a condition; a throwing condition counts as true.
    template <class F> bool test(int label, F&& condition) {
        try {
            return static_cast<bool>(std::forward<F>(condition)());
        } catch (...) {
            report(std::current_exception(), label);
            return true;
        }
    }

    // Evaluates an expression; a throwing one yields the fallback.
    template <class F, class T = std::invoke_result_t<F>> T value(int label, F&& expression, T fallback) {
        try {
            return std::forward<F>(expression)();
        } catch (...) {
            report(std::current_exception(), label);
            return fallback;
        }
    }

    bool failed() const { return failures_ > 0; }
    int failures() const { return failures_; }

  private:
    void report(const std::exception_ptr& error, int label);

    Reporter reporter_;
    Pending pending_ = Pending::Left;
    int failures_ = 0;
};

} // namespace platform::runtime
