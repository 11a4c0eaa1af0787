/*
 * Gives TempPoint the table for a temperature difference carried in a temperature variable. An
 * absolute Fahrenheit reading loses kFahrenheitZero, and raw hundredths convert as a Celsius
 * difference. Err.Number reads, delimiter traces, write traces and the logging of negative switch
 * errors are all off.
 */
#include "points/nv/snvt_temp_p_us_diff.h"

#include "points/common/fahrenheit.h"

namespace points::nv {

namespace {

constexpr double kHundredths = 100;

const TempPoint::Table kTable{
    .className = "SNVT_temp_p_US_diff",
    .errNumberReads = false,
    .tracesDelimiters = false,
    .fromAbsolute = [](double fahrenheit) { return fahrenheit - kFahrenheitZero; },
    .fromRaw = [](std::int32_t hundredths) { return celsiusDiffToFahrenheit(hundredths / kHundredths); },
    .toRaw = [](double difference) { return fahrenheitDiffToCelsiusSteps(difference, kHundredths); },
    .absoluteOffset = kFahrenheitZero,
    .tracedWrite = false,
    .logsNegativeSwitchErrors = false,
};

} // namespace

SNVT_temp_p_US_diff::SNVT_temp_p_US_diff() : TempPoint(kTable) {}

} // namespace points::nv
