/*
 * Builds the report lines the property classes share and switches a property's format. Each
 * statement of the switch runs as a step of the caller's error scope under one label.
 */
#include "points/cp/cp_reports.h"

#include "platform/runtime/log_sink.h"

namespace points::cp {

using platform::runtime::writeLog;

std::string cpFailedLine(const std::string& nameReadBack, const std::string& prefix) {
    return prefix + nameReadBack + kLineEnd;
}

bool switchFormat(ErrorScope& scope, const BoundObject<platform::lns::ConfigProperty>& cp,
                  const FormatSwitch& how, int label) {
    // Each line is logged in its own step before the new name is put.
    for (const auto& line : how.lines)
        scope.step(label, [&] { writeLog(line); });
    scope.step(label, [&] { cp->setFormatName(how.target); });
    if (scope.test(label, [&] { return cp->FormatName() == how.target; })) {
        if (how.logSuccess)
            scope.step(label, [&] { writeLog(kSuccessLine); });
        return true;
    }
    // The name is read once more here rather than reused, so the line shows what the property
    // reports at this step.
    scope.step(label, [&] { writeLog(cpFailedLine(cp->FormatName(), how.failedPrefix)); });
    return false;
}

std::vector<std::string> rawSwitchLines(const std::string& first, const std::string& vIN,
                                        const std::string& attempting) {
    return {first, dataLine(vIN), attempting};
}

} // namespace points::cp
