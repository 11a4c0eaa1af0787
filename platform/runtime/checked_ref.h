#pragma once
// Calling through an empty object reference raises error 91, as the original
// platform did, instead of crashing.

#include "platform/runtime/runtime_errors.h"

#include <memory>

namespace platform::runtime {

template <class T> T& checked(const std::shared_ptr<T>& ref) {
    if (!ref)
        raiseStandard(kErrObjectNotSet);
    return *ref;
}

template <class T> T& checked(T* ref) {
    if (!ref)
        raiseStandard(kErrObjectNotSet);
    return *ref;
}

} // namespace platform::runtime
