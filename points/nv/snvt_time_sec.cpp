/*
 * Gives WordPoint the table for an unsigned word counted in tenths of a second and shown as
 * fractional seconds. A raw word of 125 reads as 12.5, and a value of 12.5 writes back as 125.
 */
#include "points/nv/snvt_time_sec.h"

namespace points::nv {

namespace {

// Tenths of a second on the device.
const WordPoint::Table kTable{
    .className = "SNVT_time_sec",
    .formattedNames = {"SNVT_time_sec"},
    .readReport = WordPoint::ReadReport::ErrorLineNamed,
    .formatLabel = 0,
    .valueLabel = 0,
    .namesUninitialized = false,
    .whole = false,
    .kind = WordKind::Unsigned,
    .fromRaw = [](std::int32_t word) { return word / 10.0; },
    .toRaw = [](double seconds) { return seconds * 10; },
    .strToNvPrefix = "SNVT_time_sec",
    .writeLabel = 0,
    .forceLabel = 0,
    .rawLabel = 0,
    .tracedWrite = false,
};

} // namespace

SNVT_time_sec::SNVT_time_sec() : WordPoint(kTable) {}

} // namespace points::nv
