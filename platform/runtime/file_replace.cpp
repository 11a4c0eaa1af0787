#include "platform/runtime/file_replace.h"

#include "platform/runtime/no_follow.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/runtime_errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::runtime {

namespace {

constexpr int kNameAttempts = 100;

[[noreturn]] void fail(const std::filesystem::path& target, const std::string& why) {
    throw PlatformError(kErrPathFileAccess, kRuntimeSource,
                        "Cannot write \"" + target.string() + "\": " + why);
}

std::string systemReason(int error) {
    return std::strerror(error);
}

// Closes the descriptor and removes the named temporary file on every way
// out that did not hand it over.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.empty())
            ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd_ = -1;
    std::string name_; // empty while the file has no name
};

std::string temporaryPattern(const std::filesystem::path& target) {
    return (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
}

void writeAll(const std::filesystem::path& target, int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(target, systemReason(written < 0 ? errno : ENOSPC));
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd) != 0)
        fail(target, systemReason(errno));
}

// Gives the unnamed file a fresh name beside the target; false when the
// system cannot (no /proc), so the caller takes the other way.
bool nameUnnamedFile(TemporaryFile& file, const std::filesystem::path& target) {
    const std::string procPath = "/proc/self/fd/" + std::to_string(file.fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = temporaryPattern(target);
        // mkstemp's letters without its file: linkat refuses a name in use.
        const int probe = ::mkstemp(name.data());
        if (probe < 0)
            fail(target, systemReason(errno));
        ::close(probe);
        ::unlink(name.c_str());
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            file.name_ = std::move(name);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

void replaceFileAtomically(const std::filesystem::path& target, std::string_view content,
                           std::filesystem::perms permissions) {
    const auto mode = static_cast<mode_t>(permissions & std::filesystem::perms::mask);
    refuseSymbolicLink(target);
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        fail(target, "it exists and is not a regular file");
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

    TemporaryFile file;
    file.fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (file.fd_ >= 0) {
        // Killed while writing, the file has no name and goes with us.
        writeAll(target, file.fd_, content);
        if (!nameUnnamedFile(file, target)) {
            ::close(std::exchange(file.fd_, -1));
        }
    }
    if (file.name_.empty()) {
        std::string name = temporaryPattern(target);
        // O_CREAT|O_EXCL: a new file, never one a link points at.
        file.fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (file.fd_ < 0)
            fail(target, systemReason(errno));
        file.name_ = std::move(name);
        if (::fchmod(file.fd_, mode) != 0)
            fail(target, systemReason(errno));
        writeAll(target, file.fd_, content);
    }
    if (::rename(file.name_.c_str(), target.c_str()) != 0)
        fail(target, systemReason(errno));
    file.name_.clear();
}

} // namespace platform::runtime
