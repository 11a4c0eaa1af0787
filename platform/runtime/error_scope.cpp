/*
 * Turns anything a scope's statement threw into a PlatformError, counts the failure, leaves it in
 * Err unless the scope says Untouched, and passes it to the reporter.
 */
#include "platform/runtime/error_scope.h"

#include "platform/runtime/runtime_errors.h"

namespace platform::runtime {

PlatformError toPlatformError(const std::exception_ptr& error) {
    try {
        // Rethrowing lets the catch clauses sort the exception: bad_alloc becomes 7, other
        // standard exceptions keep their what() text.
        std::rethrow_exception(error);
    } catch (const PlatformError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return standardError(7);
    } catch (const std::exception& e) {
        return PlatformError(kErrInvalidCall, kRuntimeSource, e.what());
    } catch (...) {
        return standardError(kErrInvalidCall);
    }
}

void ErrorScope::report(const std::exception_ptr& error, int label) {
    ++failures_;
    PlatformError e = toPlatformError(error);
    if (pending_ == Pending::Left)
        Err().set(e);
    if (reporter_)
        reporter_(e, label);
}

} // namespace platform::runtime
