/*
 * A WordPoint table for SNVT_count: an unsigned whole word under the one format name, reads
 * reported by error number at labels 10 and 15, no conversion either way, and untraced writes.
 */
#include "points/nv/snvt_count.h"

namespace points::nv {

namespace {

const WordPoint::Table kTable{
    .className = "SNVT_count",
    .formattedNames = {"SNVT_count"},
    .readReport = WordPoint::ReadReport::ErrNumber,
    .formatLabel = 10,
    .valueLabel = 15,
    .namesUninitialized = true,
    .whole = true,
    .kind = WordKind::Unsigned,
    .fromRaw = nullptr,
    .toRaw = nullptr,
    .strToNvPrefix = "SNVT_count",
    .writeLabel = 0,
    .forceLabel = 0,
    .rawLabel = 0,
    .tracedWrite = false,
};

} // namespace

SNVT_count::SNVT_count() : WordPoint(kTable) {}

} // namespace points::nv
