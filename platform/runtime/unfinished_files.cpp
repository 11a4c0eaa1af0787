#include "platform/runtime/unfinished_files.h"

#include "platform/runtime/database_files.h"
#include "platform/runtime/platform_root.h"
#include "platform/runtime/unfinished_name.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::runtime {

namespace {

constexpr int kNameAttempts = 100;
constexpr const char* kFolder = "the folder \"";
constexpr const char* kFolderIsLink = "\" is a symbolic link, not a folder: nothing is written through it";
constexpr const char* kFolderIsNoFolder = "\" is not a folder";
constexpr const char* kFolderElsewhere = "\" lies on another file system";
constexpr const char* kFolderNotMade = "\" cannot be made: ";
constexpr const char* kFolderNotOpened = "\" cannot be opened: ";
constexpr const char* kFolderNotWritable = "\" may not be written: ";
constexpr const char* kNoFileInFolder = "no file can be made in the folder \"";

using FileId = std::pair<dev_t, ino_t>;

// The unfinished files this process holds, which the cleaner never opens.
std::mutex heldMutex;
std::set<FileId> held;

FileId idOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

bool isHeldHere(const struct stat& status) {
    std::lock_guard lock(heldMutex);
    return held.count(idOf(status)) > 0;
}

void forget(int fd) {
    struct stat opened {};
    if (::fstat(fd, &opened) != 0)
        return;
    std::lock_guard lock(heldMutex);
    held.erase(idOf(opened));
}

std::string systemReason(int error) {
    return std::strerror(error);
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : ".";
}

// Why no file could be made in `folder`, naming it.
std::string cannotMakeFileIn(const std::filesystem::path& folder, int error) {
    if (error == EACCES || error == EPERM || error == EROFS)
        return kFolder + folder.string() + kFolderNotWritable + systemReason(error);
    return kNoFileInFolder + folder.string() + "\": " + systemReason(error);
}

// The unfinished file a side file ("<file>-wal", ...) belongs to; empty for
// a name that is none.
std::string_view sideFileOwner(std::string_view name) {
    for (const std::string_view suffix : kDatabaseSideFileSuffixes)
        if (name.ends_with(suffix) && isUnfinishedFileName(name.substr(0, name.size() - suffix.size())))
            return name.substr(0, name.size() - suffix.size());
    return {};
}

void removeSideFiles(const std::filesystem::path& file) {
    for (const std::string_view suffix : kDatabaseSideFileSuffixes)
        ::unlink((file.string() + std::string(suffix)).c_str());
}

void removeSideFilesIn(int folder, const std::string& name) {
    for (const std::string_view suffix : kDatabaseSideFileSuffixes)
        ::unlinkat(folder, (name + std::string(suffix)).c_str(), 0);
}

// Removes the abandoned unfinished file `name` in `folder` with its side
// files; one another process holds, or that is no longer the file the name
// was found with, is left. Whether it was removed.
bool removeIfAbandoned(int folder, const std::string& name) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        isHeldHere(named))
        return false;
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && idOf(opened) == idOf(named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Locked: its maker is gone. The name is checked again under the lock.
        struct stat now {};
        if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && idOf(now) == idOf(opened)) {
            removeSideFilesIn(folder, name);
            removed = ::unlinkat(folder, name.c_str(), 0) == 0;
        }
    }
    ::close(fd);
    return removed;
}

// The names in the folder open at `folder`.
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return names;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// Removes what killed makers left in the folder of unfinished files open at
// `folder`: every marked file, or only those of `target`. Whether it removed
// a file: the folder then held files of ours.
bool removeAbandonedIn(int folder, const std::filesystem::path& target, bool ofAnyTarget) {
    auto mayGo = [&](std::string_view name) {
        return ofAnyTarget ? isUnfinishedFileName(name) : isUnfinishedFileNameOf(name, target);
    };
    std::vector<std::string> sideFiles;
    bool removed = false;
    for (const auto& name : namesIn(folder)) {
        if (const std::string_view owner = sideFileOwner(name); !owner.empty()) {
            if (mayGo(owner))
                sideFiles.push_back(name);
        } else if (mayGo(name)) {
            removed = removeIfAbandoned(folder, name) || removed;
        }
    }
    // A side file whose file is gone belongs to nobody: every maker removes
    // its side files first.
    for (const auto& name : sideFiles) {
        const std::string owner(sideFileOwner(name));
        struct stat status {};
        if (::fstatat(folder, owner.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
            ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            removed = ::unlinkat(folder, name.c_str(), 0) == 0 || removed;
    }
    return removed;
}

} // namespace

int UnfinishedFile::openFolder(const std::filesystem::path& target) {
    const std::filesystem::path parent = folderOf(target);
    folder_ = parent / kUnfinishedFolder;
    struct stat parentStatus {};
    if (::stat(parent.c_str(), &parentStatus) != 0) {
        failure_ = systemReason(errno);
        return -1;
    }
    int fd = -1;
    bool made = false;
    for (int attempt = 0; fd < 0 && attempt < kNameAttempts; ++attempt) {
        // With its folder's permissions, so that whoever may write there may
        // make files here too.
        if (::mkdir(folder_.c_str(), parentStatus.st_mode & 0777) == 0)
            made = true;
        else if (errno != EEXIST) {
            failure_ = kFolder + folder_.string() + kFolderNotMade + systemReason(errno);
            return -1;
        }
        fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Another maker may have removed it, found empty, between the two:
        // it is made again.
        if (fd < 0 && errno != ENOENT)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        struct stat status {};
        if (::lstat(folder_.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            failure_ = "\"" + folder_.string() + kFolderIsLink;
        else if (error == ENOTDIR)
            failure_ = "\"" + folder_.string() + kFolderIsNoFolder;
        else
            failure_ = kFolder + folder_.string() + kFolderNotOpened + systemReason(error);
        return -1;
    }
    // A file takes its name by a link or a rename, which stay within one
    // file system.
    struct stat own {};
    if (::fstat(fd, &own) != 0 || own.st_dev != parentStatus.st_dev) {
        failure_ = "\"" + folder_.string() + kFolderElsewhere;
        ::close(fd);
        return -1;
    }
    // In the user's own folders a folder of that name may be the user's:
    // only the writer that made it takes it away again.
    mayRemoveFolder_ = mayRemoveFolder_ || made || liesInPlatformFolder(fd);
    return fd;
}

void UnfinishedFile::hold(int fd) {
    struct stat opened {};
    if (::fstat(fd, &opened) == 0) {
        std::lock_guard lock(heldMutex);
        held.insert(idOf(opened));
    }
    // Where the file system takes no flock, no cleaner can take one either,
    // and it leaves the file alone.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

UnfinishedFile UnfinishedFile::makeEmpty(const std::filesystem::path& target, mode_t mode) {
    UnfinishedFile file;
    file.makeEmptyFile(target, mode);
    return file;
}

UnfinishedFile UnfinishedFile::nameUnnamed(const std::filesystem::path& target, int unnamedFd) {
    UnfinishedFile file;
    file.fd_ = unnamedFd;
    file.giveName(target);
    return file;
}

void UnfinishedFile::makeEmptyFile(const std::filesystem::path& target, mode_t mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const int folder = openFolder(target);
        if (folder < 0)
            return;
        const std::string name = freshUnfinishedFileName(target);
        const int fd =
            ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            const int error = errno;
            ::close(folder);
            // A name in use, or the folder removed as it was found empty:
            // tried again.
            if (error == EEXIST || error == ENOENT)
                continue;
            failure_ = cannotMakeFileIn(folder_, error);
            return;
        }
        hold(fd);
        // A cleaner that came between the making and the lock may have taken
        // the file away: then it is made again under another name.
        struct stat opened {};
        struct stat named {};
        const bool stillNamed = ::fstat(fd, &opened) == 0 &&
                                ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                                idOf(named) == idOf(opened);
        ::close(folder);
        if (stillNamed) {
            file_ = folder_ / name;
            fd_ = fd;
            return;
        }
        forget(fd);
        ::close(fd);
    }
    failure_ = cannotMakeFileIn(folder_, EEXIST);
}

void UnfinishedFile::giveName(const std::filesystem::path& target) {
    // Locked before it has a name: no cleaner ever finds it unlocked.
    hold(fd_);
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const int folder = openFolder(target);
        if (folder < 0)
            break;
        const std::string name = freshUnfinishedFileName(target);
        const bool linked =
            ::linkat(AT_FDCWD, procPath.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        const int error = errno;
        struct stat status {};
        const bool folderGone =
            !linked && error == ENOENT && ::fstat(folder, &status) == 0 && status.st_nlink == 0;
        ::close(folder);
        if (linked) {
            file_ = folder_ / name;
            return;
        }
        if (error != EEXIST && !folderGone)
            break;
    }
    forget(fd_);
    ::close(std::exchange(fd_, -1));
}

UnfinishedFile::UnfinishedFile(UnfinishedFile&& other) noexcept
    : folder_(std::exchange(other.folder_, {})), file_(std::exchange(other.file_, {})),
      failure_(std::move(other.failure_)), fd_(std::exchange(other.fd_, -1)), nameGone_(other.nameGone_),
      mayRemoveFolder_(std::exchange(other.mayRemoveFolder_, false)) {}

UnfinishedFile::~UnfinishedFile() {
    if (made() && !nameGone_) {
        removeSideFiles(file_);
        ::unlink(file_.c_str());
    }
    if (fd_ >= 0) {
        forget(fd_);
        ::close(fd_);
    }
    // Fails, leaving it, while another maker's file is in it.
    if (!folder_.empty() && mayRemoveFolder_)
        ::rmdir(folder_.c_str());
}

void removeAbandonedUnfinishedFiles(const std::filesystem::path& target) {
    const int parent = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    // Never through a link: what it leads to is not ours.
    const int folder = ::openat(parent, kUnfinishedFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        // In the platform folder every file being written is one of ours;
        // in the user's folders we answer only for the file we write, and
        // the folder, once empty, goes only where it held what we left.
        const bool ours = liesInPlatformFolder(folder);
        if (removeAbandonedIn(folder, target, ours) || ours)
            ::unlinkat(parent, kUnfinishedFolder, AT_REMOVEDIR);
        ::close(folder);
    }
    ::close(parent);
}

} // namespace platform::runtime
