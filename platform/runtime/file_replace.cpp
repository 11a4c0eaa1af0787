#include "platform/runtime/file_replace.h"

#include "platform/runtime/no_follow.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/runtime/unfinished_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::runtime {

namespace {

[[noreturn]] void fail(const std::filesystem::path& target, const std::string& why) {
    throw PlatformError(kErrPathFileAccess, kRuntimeSource,
                        "Cannot write \"" + target.string() + "\": " + why);
}

std::string systemReason(int error) {
    return std::strerror(error);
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

// The new content in an unfinished file of the target. Written into a file
// without a name where the file system has them, so that a run killed while
// writing leaves nothing; where such a file cannot be named, written again
// into a named one.
std::unique_ptr<UnfinishedFile> written(const std::filesystem::path& target,
                                        const std::filesystem::path& folder, std::string_view content,
                                        mode_t mode) {
    const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0) {
        try {
            writeAll(target, unnamed, content);
        } catch (...) {
            ::close(unnamed);
            throw;
        }
        auto file = std::make_unique<UnfinishedFile>(UnfinishedFile::nameUnnamed(target, unnamed));
        if (file->made())
            return file;
        if (!file->failure().empty())
            fail(target, file->failure());
    }
    auto file = std::make_unique<UnfinishedFile>(UnfinishedFile::makeEmpty(target, mode));
    if (!file->made())
        fail(target, file->failure());
    writeAll(target, file->fd(), content);
    return file;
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
    // The target is written here: what killed writers left of it goes first.
    removeAbandonedUnfinishedFiles(target);
    const auto file = written(target, folder, content, mode);
    if (::rename(file->file().c_str(), target.c_str()) != 0)
        fail(target, systemReason(errno));
    file->renamed();
}

} // namespace platform::runtime
