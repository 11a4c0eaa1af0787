/*
 * Switches a temperature property between its US and SI format names by putting the target name
 * and reading it back. Each statement is a step labelled from the chosen label set.
 */
#include "points/cp/cp_unit_switch.h"

#include "platform/runtime/log_sink.h"
#include "points/common/unit_switch.h"
#include "points/cp/cp_reports.h"

namespace points::cp {

void switchUnit(platform::runtime::ErrorScope& scope, const BoundObject<platform::lns::ConfigProperty>& cp,
                const std::string& formatName, std::string& baseName, bool si, const UnitSwitchLabels& toSi,
                const UnitSwitchLabels& toUs) {
    const std::string target = unitSwitchTarget(formatName, baseName, si);
    // An empty target means formatName has no unit form to switch to, so nothing is put or logged.
    if (target.empty())
        return;
    const UnitSwitchLabels& labels = si ? toSi : toUs;
    scope.step(labels.put, [&] { cp->setFormatName(target); });
    // The test holds only when the name read back differs, so a matching name logs nothing.
    if (scope.test(labels.readBack, [&] { return cp->FormatName() != target; }))
        scope.step(labels.failedLine, [&] { platform::runtime::writeLog(cpFailedLine(cp->FormatName())); });
}

} // namespace points::cp
