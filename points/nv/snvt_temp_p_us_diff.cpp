#include "points/nv/snvt_temp_p_us_diff.h"

namespace points::nv {

namespace {

constexpr double kFahrenheitOffset = 32;

const TempPoint::Table kTable{
    .className = "SNVT_temp_p_US_diff",
    .errNumberReads = false,
    .tracesDelimiters = false,
    .fromAbsolute = [](double fahrenheit) { return fahrenheit - kFahrenheitOffset; },
    .fromRaw = [](std::int32_t hundredths) { return hundredths / 100.0 * 1.8; },
    .toRaw = [](double difference) { return difference * 100 / 1.8; },
    .absoluteOffset = kFahrenheitOffset,
    .tracedWrite = false,
    .logsNegativeSwitchErrors = false,
};

} // namespace

SNVT_temp_p_US_diff::SNVT_temp_p_US_diff() : TempPoint(kTable) {}

} // namespace points::nv
