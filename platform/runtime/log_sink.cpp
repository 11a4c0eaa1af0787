/*
 * Keeps one process-wide sink, which setLogSink swaps and writeLog calls; while none is set, lines
 * go to the log file.
 */
#include "platform/runtime/log_sink.h"

#include "platform/runtime/log_file.h"

namespace platform::runtime {
namespace {
LogSink& sink() {
    static LogSink current;
    return current;
}
} // namespace

LogSink setLogSink(LogSink newSink) {
    LogSink old = std::move(sink());
    sink() = std::move(newSink);
    return old;
}

void writeLog(const std::string& line) {
    // An empty function object selects the file.
    if (sink())
        sink()(line);
    else
        appendToLogFile(line);
}

} // namespace platform::runtime
