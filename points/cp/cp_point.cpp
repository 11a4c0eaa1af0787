/*
 * Binds a configuration property by name and picks, by bindReport_, how binding errors are
 * reported, from a log line to a message box.
 */
#include "points/cp/cp_point.h"

#include "platform/runtime/log_sink.h"
#include "points/common/point_reports.h"

namespace points::cp {

using platform::runtime::writeLog;

void CpPoint::setCpName(const std::string& name) {
    // The name is stored before binding because the reporters read m_CpName when they report.
    m_CpName = name;
    ErrorScope scope(bindReporter());
    bindOnLonMarkObject(
        scope, [this] { return ObjIdx(); }, m_CpName);
}

ErrorScope::Reporter CpPoint::bindReporter() const {
    switch (bindReport_) {
    case BindReport::CantFind:
        // Drops the error details and logs only that the named property was not found.
        return [this](const PlatformError&, int) { writeLog(bindLineOf("-Can't find ") + m_CpName); };
    case BindReport::LetCpNameOf:
        return [this](const PlatformError& e, int label) {
            writeLog(errorLine(e, label, bindLineOf(".Let CpName(") + m_CpName + ")"));
        };
    case BindReport::LetCpName:
        return errorLineReporter(bindLineOf(".Let CpName"));
    case BindReport::CpNameLine:
        return [this](const PlatformError& e, int label) {
            writeLog(errorBoxText(e, label) + " - " + bindLineOf(".CpName"));
        };
    case BindReport::CpNameBound:
        return [this](const PlatformError& e, int label) {
            // Falls back to the stored name when the property is unbound or reading its Name
            // throws, so the report itself raises nothing.
            std::string bound = m_CpName;
            if (m_CP.isBound()) {
                try {
                    bound = m_CP->Name();
                } catch (...) {
                }
            }
            writeLog(errorBoxText(e, label) + " - " + bindLineOf(".CpName >") + bound + kLineEnd);
        };
    case BindReport::CpNameBox:
        // CpNameBox ends in the message-box reporter below, which also serves any value the switch
        // does not list.
        break;
    }
    return errorBoxReporter(bindLineOf(".CpName"));
}

} // namespace points::cp
