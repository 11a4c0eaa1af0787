/*
 * Builds the shared report lines from a platform error, a line label and the caller's where and
 * name texts, and wraps them as ErrorScope reporters that either write a log line or show a
 * message box. The reporters copy where and title when made but hold name by reference, so a
 * report shows the name's value at report time, and that string must outlive every scope using the
 * reporter.
 */
#include "points/common/point_reports.h"

#include "platform/runtime/log_sink.h"

namespace points {

namespace {
constexpr const char* kLineLabel = " Line ";
}

std::string errNumberLine(const PlatformError& e, int label, const std::string& where,
                          const std::string& name) {
    return "Err.Number(" + std::to_string(e.number) + ")-" + e.description + kLineLabel +
           std::to_string(label) + " " + where + " >" + name + kLineEnd;
}

std::string errorLine(const PlatformError& e, int label, const std::string& where) {
    return "Error-" + e.description + kLineLabel + std::to_string(label) + " " + where;
}

std::string errorBoxText(const PlatformError& e, int label) {
    return "Error - " + e.description + kLineLabel + std::to_string(label);
}

std::string hexToByteLine(const PlatformError& e, const std::string& where) {
    // Where follows the description with no separator, so callers pass it with any leading text it
    // needs.
    return "Error: " + std::to_string(e.number) + ". " + e.description + where;
}

std::string namedReadLine(const PlatformError& e, int label, const std::string& name) {
    return name + ".ReadNV-" + e.description + kLineLabel + std::to_string(label);
}

std::string dataLine(const std::string& vIN) {
    return kDataLinePrefix + vIN + kLineEnd;
}

std::string failedLine(const std::string& nameReadBack) {
    return kFailedLinePrefix + nameReadBack + kLineEnd;
}

std::string strToNvLine(const std::string& prefix, const std::string& formatName, const std::string& vIN) {
    return prefix + "-StrToNV->" + formatName + "< not supported for >" + vIN + kLineEnd;
}

ErrorScope::Reporter errNumberReporter(std::string where, const std::string& name) {
    return [where = std::move(where), &name](const PlatformError& e, int label) {
        // A device that cannot answer yet gives no line here; every other error number is logged.
        if (e.number != kErrValueNotAvailable)
            platform::runtime::writeLog(errNumberLine(e, label, where, name));
    };
}

ErrorScope::Reporter errorLineReporter(std::string where) {
    // Unlike errNumberReporter, this one logs kErrValueNotAvailable too.
    return [where = std::move(where)](const PlatformError& e, int label) {
        platform::runtime::writeLog(errorLine(e, label, where));
    };
}

ErrorScope::Reporter namedReadReporter(const std::string& name) {
    return [&name](const PlatformError& e, int label) {
        platform::runtime::writeLog(namedReadLine(e, label, name));
    };
}

ErrorScope::Reporter errorBoxReporter(std::string title) {
    return [title = std::move(title)](const PlatformError& e, int label) {
        showErrorBox(title, errorBoxText(e, label));
    };
}

} // namespace points
