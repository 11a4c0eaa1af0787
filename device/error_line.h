#pragma once
// The error line of the model's own operations: the points' "Error - "
// description " Line " label form, then the operation's tail. Internal to the
// device model.

#include "platform/runtime/error_scope.h"
#include "platform/runtime/log_sink.h"
#include "points/common/point_reports.h"

namespace device::detail {

inline platform::runtime::ErrorScope::Reporter errorLineReporter(const char* tail) {
    return [tail](const platform::runtime::PlatformError& e, int label) {
        platform::runtime::writeLog(points::errorBoxText(e, label) + tail);
    };
}

} // namespace device::detail
