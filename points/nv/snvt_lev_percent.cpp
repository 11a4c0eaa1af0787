/*
 * A WordPoint table for one signed level: the word counts 0.005 % steps, so a raw -400 reads as -2
 * % and 12.5 % goes out as 2500. Writes are traced and reads are reported as error lines.
 */
#include "points/nv/snvt_lev_percent.h"

namespace points::nv {

namespace {

// Steps of 0.005 % on the device.
const WordPoint::Table kTable{
    .className = "SNVT_lev_percent",
    .formattedNames = {"SNVT_lev_percent", "#0000000000000000[0].SNVT_lev_percent"},
    .readReport = WordPoint::ReadReport::ErrorLine,
    .formatLabel = 0,
    .valueLabel = 0,
    .namesUninitialized = false,
    .whole = false,
    .kind = WordKind::Signed,
    .fromRaw = [](std::int32_t word) { return word * 0.005; },
    .toRaw = [](double percent) { return percent * 200; },
    .strToNvPrefix = "SNVT_temp",
    .writeLabel = 10,
    .forceLabel = 30,
    .rawLabel = 40,
    .tracedWrite = true,
};

} // namespace

SNVT_lev_percent::SNVT_lev_percent() : WordPoint(kTable) {}

} // namespace points::nv
