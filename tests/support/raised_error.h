#pragma once
// What a call raises, for tests that check error numbers.

#include "platform/runtime/platform_error.h"

#include <functional>

namespace test_support {

// The number of the PlatformError the call raises, or 0 when it raises none.
inline int errorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::runtime::PlatformError& e) {
        return e.number;
    }
    return 0;
}

} // namespace test_support
