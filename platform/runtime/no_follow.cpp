/*
 * Keeps writes off symbolic links. lstat tells whether a name is a link, and linkRefusal builds
 * the error 75 that refuseSymbolicLink and openNoFollow throw. withFolderResolved makes only the
 * folder canonical, so a later no-follow open checks just the final name.
 */
#include "platform/runtime/no_follow.h"

#include "platform/runtime/runtime_errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

namespace platform::runtime {

namespace {
constexpr const char* kLinkReason =
    "it is a symbolic link, not a regular file: nothing is written through it";
} // namespace

bool isSymbolicLink(const std::filesystem::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

PlatformError linkRefusal(const std::filesystem::path& file) {
    return PlatformError(kErrPathFileAccess, kRuntimeSource,
                         "Cannot write \"" + file.string() + "\": " + kLinkReason);
}

void refuseSymbolicLink(const std::filesystem::path& file) {
    if (isSymbolicLink(file))
        throw linkRefusal(file);
}

std::filesystem::path withFolderResolved(const std::filesystem::path& file) {
    std::error_code ec;
    // A path ending in a separator has no file name to keep, so it comes back unchanged.
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec || !absolute.has_filename())
        return file;
    // weakly_canonical resolves the part of the folder that exists and keeps any missing tail as
    // written, so a folder yet to be made still gives a path.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(absolute.parent_path(), ec);
    if (ec)
        return file;
    return folder / absolute.filename();
}

int openNoFollow(const std::filesystem::path& file, int flags, mode_t mode) {
    const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    // ELOOP is what O_NOFOLLOW answers for a link; a path with too many links
    // on its way answers it too, so ask the file itself.
    if (fd < 0 && errno == ELOOP && isSymbolicLink(file))
        throw linkRefusal(file);
    return fd;
}

} // namespace platform::runtime
