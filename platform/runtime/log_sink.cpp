#include "platform/runtime/log_sink.h"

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
    if (sink())
        sink()(line);
}

} // namespace platform::runtime
