#include "points/nv/snvt_state_64.h"

namespace points::nv {

namespace {

const SNVT_state_64::Table kTable{
    .className = "SNVT_state_64",
    // The type holds 64 states: 64 one-digit fields, eight raw bytes.
    .typeFields = 64,
    .readSeparator = ' ',
    .writeSeparator = ' ',
    .tracesTabs = true,
    .formattedUnreadableTail = "< not initialized. (A)",
    .rawUnreadableTail = "< not initialized (B).",
};

} // namespace

SNVT_state_64::SNVT_state_64() : StatePoint(kTable) {}

} // namespace points::nv
