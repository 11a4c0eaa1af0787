#pragma once
// SetFormatType of the temperature properties (UCPTtemp_p, UCPTtemp_Dif_p,
// SCPTsetPnts): switches the property between its "#US" and "#SI" forms,
// working on the format name the last read or write saw. The target name
// comes from the network-variable classes' rule (the base keeps a scope
// prefix); the steps and their labels are the properties' own.

#include "platform/lns/lns.h"
#include "platform/runtime/error_scope.h"
#include "points/common/bound_object.h"

#include <string>

namespace points::cp {

struct UnitSwitchLabels {
    int put;
    int readBack;
    int failedLine;
};

inline constexpr UnitSwitchLabels kToSiLabels{.put = 13, .readBack = 15, .failedLine = 15};
inline constexpr UnitSwitchLabels kToUsLabels{.put = 53, .readBack = 55, .failedLine = 55};

// Puts the other unit's name (when formatName has one), reads it back and logs
// "Failed... FormatName = >" name "<" when the name differs. baseName is set
// whenever the name qualifies. Errors go to scope with the step's label.
void switchUnit(platform::runtime::ErrorScope& scope, const BoundObject<platform::lns::ConfigProperty>& cp,
                const std::string& formatName, std::string& baseName, bool si,
                const UnitSwitchLabels& toSi = kToSiLabels, const UnitSwitchLabels& toUs = kToUsLabels);

} // namespace points::cp
