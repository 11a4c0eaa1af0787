// VANTORXWSHP.ReadDevice: reads the list of one read mode, point by point;
// a failing read is logged and the next point is read.

#include "device/error_line.h"
#include "device/read_lists.h"
#include "device/vantorx_wshp.h"
#include "platform/lns/app_device.h"
#include "platform/lns/read_scope.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/err.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/log_sink.h"

#include <cmath>
#include <cstdio>

namespace device {
namespace {

using platform::runtime::checked;
using platform::runtime::writeLog;

constexpr const char* kReadInitializingTail = " - VTU.ReadDevice(Initializing)";
constexpr const char* kNotCommissionedHead = "VTU.ReadDevice ->";
constexpr const char* kNotCommissionedTail = "< is not commissioned.";
constexpr const char* kMustCommission = "You must commission the device before it can be configured.";
constexpr const char* kReadErrorTail = " VTU.ReadDevice";

constexpr int kLabelInitializing = 0;
constexpr int kLabelCommission = 10;
constexpr int kLabelChooseList = 30;

// The time of day as "hh:mm:ss", on the program's clock.
std::string timeOfDay() {
    const double seconds = platform::runtime::programClock().secondsSinceMidnight();
    using platform::runtime::kSecondsPerHour;
    using platform::runtime::kSecondsPerMinute;
    const long whole = static_cast<long>(std::floor(seconds)) % platform::runtime::kSecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / kSecondsPerHour,
                  whole / kSecondsPerMinute % kSecondsPerMinute, whole % kSecondsPerMinute);
    return text;
}

} // namespace

void VANTORXWSHP::ReadDevice(const std::int16_t& Range) {
    // Every statement, log lines included, logs its failure and goes on.
    platform::runtime::ErrorScope scope(detail::errorLineReporter(kReadErrorTail));
    // The whole read on one snapshot of the network database.
    platform::lns::ReadScope reads(m_Device.get());
    m_LastReadCount = 0;
    m_LastReadFailures = 0;
    if (m_Initializing) {
        scope.step(kLabelInitializing, [&] { writeLog(timeOfDay() + kReadInitializingTail); });
        return;
    }
    // A status that cannot be read counts as not commissioned.
    if (scope.test(kLabelCommission, [&] { return CommissionStatus() != 0; })) {
        scope.step(kLabelCommission,
                   [&] { writeLog(kNotCommissionedHead + checked(m_Device).Name() + kNotCommissionedTail); });
        scope.step(kLabelCommission, [&] { writeLog(kMustCommission); });
        return;
    }
    std::span<const detail::ReadStep> steps;
    scope.step(kLabelChooseList, [&] { steps = detail::readSteps(Range); });
    // A point's read logs its own failures and goes on; the error it leaves
    // pending tells that this point could not be read.
    auto& err = platform::runtime::Err();
    for (const auto& step : steps) {
        err.Clear();
        ++m_LastReadCount;
        if (!scope.step(step.label, [&] { step.point->read(*this); }) || err.Number() != 0)
            ++m_LastReadFailures;
    }
}

} // namespace device
