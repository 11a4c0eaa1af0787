/*
 * Gives TempPoint the table for an absolute temperature: the value passes through fromAbsolute
 * unchanged, and a raw word holds hundredths of a degree Celsius converted to Fahrenheit.
 */
#include "points/nv/snvt_temp_p.h"

#include "points/common/fahrenheit.h"

namespace points::nv {

namespace {

constexpr double kHundredths = 100;

// Reads report through Err.Number, delimiters and raw writes are traced, and negative switch
// errors are logged rather than shown.
const TempPoint::Table kTable{
    .className = "SNVT_temp_p",
    .errNumberReads = true,
    .tracesDelimiters = true,
    .fromAbsolute = [](double fahrenheit) { return fahrenheit; },
    .fromRaw = [](std::int32_t hundredths) { return celsiusToFahrenheit(hundredths / kHundredths); },
    .toRaw = [](double fahrenheit) { return fahrenheitToCelsiusSteps(fahrenheit, kHundredths); },
    .absoluteOffset = 0,
    .tracedWrite = true,
    .logsNegativeSwitchErrors = true,
};

} // namespace

SNVT_temp_p::SNVT_temp_p() : TempPoint(kTable) {}

} // namespace points::nv
