#pragma once
// Collects the lines written to the log sink while it lives, and puts the
// earlier sink back afterwards.

#include "platform/runtime/log_sink.h"

#include <string>
#include <vector>

namespace test_support {

class LogCapture {
  public:
    LogCapture() {
        previous_ = platform::runtime::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { platform::runtime::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line)
                return true;
        return false;
    }

    std::vector<std::string> lines;

  private:
    platform::runtime::LogSink previous_;
};

} // namespace test_support
