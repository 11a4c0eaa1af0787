#pragma once
// Where log lines go. The shell installs its log list (AddLogEntry) here when
// the main window loads; layers below it (points, device model, platform
// helpers) write through this sink so they never depend on the window.
// Without a sink, lines go to the log file in the platform folder (log_file.h).

#include <functional>
#include <string>

namespace platform::runtime {

using LogSink = std::function<void(const std::string& line)>;

// Installs the sink and returns the one it replaces.
LogSink setLogSink(LogSink sink);
void writeLog(const std::string& line);

} // namespace platform::runtime
