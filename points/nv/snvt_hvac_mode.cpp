/*
 * An EnumeratedPoint table for the HVAC mode: codeOf and textOf forward to the HVAC mode look-ups,
 * and three format names, the device's own two among them, count as formatted.
 */
#include "points/nv/snvt_hvac_mode.h"

#include "points/common/hvac_tables.h"

namespace points::nv {

namespace {

std::uint8_t codeOf(std::string_view text) {
    return hvacModeCode(text);
}
std::string_view textOf(std::uint8_t code) {
    return hvacModeText(code);
}

const EnumeratedPoint::Table kTable{
    "SNVT_hvac_mode",
    {"SNVT_hvac_mode", "UNVTheatCoolAuto", "#80C4E15503000000[4].UNVTheatCoolAuto"},
    codeOf,
    textOf,
};

} // namespace

SNVT_hvac_mode::SNVT_hvac_mode() : EnumeratedPoint(kTable) {}

} // namespace points::nv
