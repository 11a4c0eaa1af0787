#include "points/nv/snvt_temp_p.h"

namespace points::nv {

namespace {

const TempPoint::Table kTable{
    .className = "SNVT_temp_p",
    .errNumberReads = true,
    .tracesDelimiters = true,
    .fromAbsolute = [](double fahrenheit) { return fahrenheit; },
    .fromRaw = [](std::int32_t hundredths) { return hundredths / 100.0 * 1.8 + 32; },
    .toRaw = [](double fahrenheit) { return (fahrenheit - 32) * 100 / 1.8; },
    .absoluteOffset = 0,
    .tracedWrite = true,
    .logsNegativeSwitchErrors = true,
};

} // namespace

SNVT_temp_p::SNVT_temp_p() : TempPoint(kTable) {}

} // namespace points::nv
