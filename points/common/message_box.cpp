#include "platform/runtime/log_sink.h"
#include "points/common/point_reports.h"

namespace points {

// Until the toolkit's message box service is wired in, the box's text goes to the log.
void showErrorBox(const std::string& title, const std::string& text) {
    platform::runtime::writeLog(title + ": " + text);
}

} // namespace points
