/*
 * Picks the format name SetFormatType asks for: everything before the last "#" plus "#SI" or
 * offSuffix, or "" to leave the name alone.
 */
#include "points/common/unit_switch.h"

namespace points {

std::string unitSwitchTarget(const std::string& formatName, std::string& baseName, bool si,
                             const std::string& offSuffix) {
    const auto first = formatName.find('#');
    if (first == std::string::npos)
        return {};
    const char* from = si ? kUsSuffix : kSiSuffix;
    // Only a name holding the other unit's suffix switches.
    if (formatName.find(from) == std::string::npos)
        return {};
    baseName = formatName.substr(0, formatName.rfind('#'));
    if (baseName.empty())
        return {};
    return baseName + (si ? kSiSuffix : offSuffix);
}

} // namespace points
