#include "platform/runtime/log_file.h"

#include "platform/runtime/no_follow.h"
#include "platform/runtime/platform_root.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform::runtime {

namespace {
constexpr const char* kLogFileName = "wshp-plugin.log";
constexpr const char* kNotLoggedHead = "Log lines are not kept: ";

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// A refused log file is said once per process on stderr, not once a line.
void sayOnce(const std::string& message) {
    static std::atomic<bool> said{false};
    if (!said.exchange(true))
        std::cerr << kNotLoggedHead << message << '\n';
}

// One write(2) of the whole entry, so lines of two processes never mix.
void appendEntry(int fd, const std::string& entry) {
    std::size_t done = 0;
    while (done < entry.size()) {
        const ssize_t written = ::write(fd, entry.data() + done, entry.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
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
        std::string entry = timestamp() + ' ';
        const std::size_t lineStart = entry.size();
        entry += line;
        for (std::size_t i = lineStart; i < entry.size(); ++i)
            if (static_cast<unsigned char>(entry[i]) < 0x20 || entry[i] == 0x7f)
                entry[i] = ' ';
        entry += '\n';
        // Never through a link: it would append our lines to whatever file
        // it names. A pipe or device at the name is not waited on either.
        const int fd = openNoFollow(file, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK);
        if (fd < 0)
            return;
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            sayOnce("\"" + file.string() + "\" is not a regular file");
            return;
        }
        appendEntry(fd, entry);
        ::close(fd);
    } catch (const PlatformError& e) {
        sayOnce(e.description);
    } catch (...) {
        // The log is an aid; losing a line must not stop the work it reports.
    }
}

} // namespace platform::runtime
