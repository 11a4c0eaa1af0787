#include "platform/runtime/log_file.h"

#include "platform/runtime/platform_root.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

namespace platform::runtime {

namespace {
constexpr const char* kLogFileName = "wshp-plugin.log";

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}
} // namespace

std::filesystem::path logFile() {
    return platformRoot() / kLogFileName;
}

void appendToLogFile(const std::string& line) {
    try {
        // The log joins a platform folder in use; it never creates one.
        std::error_code ec;
        const auto file = logFile();
        if (!std::filesystem::is_directory(file.parent_path(), ec))
            return;
        std::string entry = line;
        for (char& c : entry)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = ' ';
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << timestamp() << ' ' << entry << '\n';
    } catch (...) {
        // The log is an aid; losing a line must not stop the work it reports.
    }
}

} // namespace platform::runtime
