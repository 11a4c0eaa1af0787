/*
 * Keeps the one error state of the process: Raise fills in the default source and the standard
 * text, stores the error here, then throws it, and Clear goes back to number 0.
 */
#include "platform/runtime/err.h"

#include "platform/runtime/runtime_errors.h"

namespace platform::runtime {

void ErrObject::set(const PlatformError& error) {
    number_ = error.number;
    source_ = error.source;
    description_ = error.description;
}

void ErrObject::Clear() {
    number_ = 0;
    source_.clear();
    description_.clear();
}

void ErrObject::Raise(std::int32_t number, const std::string& source, const std::string& description) {
    PlatformError error(number, source.empty() ? kRuntimeSource : source,
                        description.empty() ? standardErrorText(number) : description);
    set(error);
    // set runs before the throw, so Err already holds the error by the time any caller catches it.
    throw error;
}

ErrObject& Err() {
    static ErrObject err;
    return err;
}

} // namespace platform::runtime
