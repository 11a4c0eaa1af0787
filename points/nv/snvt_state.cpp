#include "points/nv/snvt_state.h"

namespace points::nv {

namespace {

const SNVT_state::Table kTable{
    .className = "SNVT_state",
    .typeFields = 16,
    // The server shows the bits with commas; the class sends them with TABs.
    .readSeparator = ',',
    .writeSeparator = '\t',
    .tracesTabs = false,
    .formattedUnreadableTail = nullptr,
    .rawUnreadableTail = nullptr,
};

} // namespace

SNVT_state::SNVT_state() : StatePoint(kTable) {}

} // namespace points::nv
