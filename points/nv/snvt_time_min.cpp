/*
 * Gives WordPoint the table for an unsigned whole-number word, read and written under its own
 * format name. Without fromRaw or toRaw, the raw word is the value itself.
 */
#include "points/nv/snvt_time_min.h"

namespace points::nv {

namespace {

const WordPoint::Table kTable{
    .className = "SNVT_time_min",
    .formattedNames = {"SNVT_time_min"},
    .readReport = WordPoint::ReadReport::ErrorLineNamed,
    .formatLabel = 0,
    .valueLabel = 0,
    .namesUninitialized = false,
    .whole = true,
    .kind = WordKind::Unsigned,
    .fromRaw = nullptr,
    .toRaw = nullptr,
    .strToNvPrefix = "SNVT_time_min",
    .writeLabel = 0,
    .forceLabel = 0,
    .rawLabel = 0,
    .tracedWrite = false,
};

} // namespace

SNVT_time_min::SNVT_time_min() : WordPoint(kTable) {}

} // namespace points::nv
