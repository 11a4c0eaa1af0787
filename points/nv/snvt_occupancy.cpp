/*
 * An EnumeratedPoint table for occupancy: the occupancy look-ups both ways, with SNVT_occupancy as
 * the only formatted name.
 */
#include "points/nv/snvt_occupancy.h"

#include "points/common/hvac_tables.h"

namespace points::nv {

namespace {

std::uint8_t codeOf(std::string_view text) {
    return occupancyCode(text);
}
std::string_view textOf(std::uint8_t code) {
    return occupancyText(code);
}

const EnumeratedPoint::Table kTable{
    "SNVT_occupancy",
    {"SNVT_occupancy"},
    codeOf,
    textOf,
};

} // namespace

SNVT_occupancy::SNVT_occupancy() : EnumeratedPoint(kTable) {}

} // namespace points::nv
