#include "platform/runtime/unfinished_files.h"

#include "platform/runtime/database_files.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::runtime {

namespace {

constexpr int kNameAttempts = 100;
constexpr std::size_t kUniqueLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* kFolderIsLink = "\" is a symbolic link, not a folder: nothing is written through it";
constexpr const char* kFolderIsNoFolder = "\" is not a folder";
constexpr const char* kFolderElsewhere = "\" lies on another file system";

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

// What ends every unfinished file's name: '.' and letters no other name
// of it shares.
std::string uniqueEnding() {
    unsigned char random[kUniqueLetters] = {};
    std::size_t got = 0;
    while (got < sizeof random) {
        const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            break;
    }
    std::string ending = ".";
    for (const unsigned char r : random)
        ending += kLetters[r % kLetters.size()];
    return ending;
}

bool isUnfinishedName(std::string_view name) {
    if (name.size() <= kUniqueLetters + 1 || name[name.size() - kUniqueLetters - 1] != '.')
        return false;
    for (std::size_t i = name.size() - kUniqueLetters; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// The unfinished file a side file ("<file>-wal", ...) belongs to; empty for
// a name that is none.
std::string_view sideFileOwner(std::string_view name) {
    for (const std::string_view suffix : kDatabaseSideFileSuffixes)
        if (name.ends_with(suffix) && isUnfinishedName(name.substr(0, name.size() - suffix.size())))
            return name.substr(0, name.size() - suffix.size());
    return {};
}

void removeSideFiles(const std::filesystem::path& file) {
    for (const std::string_view suffix : kDatabaseSideFileSuffixes)
        ::unlink((file.string() + std::string(suffix)).c_str());
}

// Removes an abandoned unfinished file with its side files; one another
// process holds, or that is no longer the file the name was found with, is
// left.
void removeIfAbandoned(const std::filesystem::path& file) {
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || isHeldHere(named))
        return;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && idOf(opened) == idOf(named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Locked: its maker is gone. The name is checked again under the lock.
        struct stat now {};
        if (::lstat(file.c_str(), &now) == 0 && idOf(now) == idOf(opened)) {
            removeSideFiles(file);
            ::unlink(file.c_str());
        }
    }
    ::close(fd);
}

} // namespace

int UnfinishedFile::openFolder(const std::filesystem::path& target) {
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    folder_ = parent / kUnfinishedFolder;
    struct stat parentStatus {};
    if (::stat(parent.c_str(), &parentStatus) != 0) {
        failure_ = systemReason(errno);
        return -1;
    }
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kNameAttempts; ++attempt) {
        // With its folder's permissions, so that whoever may write there may
        // make files here too.
        if (::mkdir(folder_.c_str(), parentStatus.st_mode & 0777) != 0 && errno != EEXIST) {
            failure_ = systemReason(errno);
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
            failure_ = systemReason(error);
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

UnfinishedFile::UnfinishedFile(const std::filesystem::path& target, mode_t mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const int folder = openFolder(target);
        if (folder < 0)
            return;
        const std::string name = target.filename().string() + uniqueEnding();
        const int fd =
            ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            const int error = errno;
            ::close(folder);
            // A name in use, or the folder removed as it was found empty:
            // tried again.
            if (error == EEXIST || error == ENOENT)
                continue;
            failure_ = systemReason(error);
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
    failure_ = systemReason(EEXIST);
}

UnfinishedFile::UnfinishedFile(const std::filesystem::path& target, int unnamed) : fd_(unnamed) {
    // Locked before it has a name: no cleaner ever finds it unlocked.
    hold(fd_);
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const int folder = openFolder(target);
        if (folder < 0)
            break;
        const std::string name = target.filename().string() + uniqueEnding();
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
    if (!folder_.empty())
        ::rmdir(folder_.c_str());
}

void removeAbandonedUnfinishedFiles(const std::filesystem::path& folder) {
    const std::filesystem::path unfinished = folder / kUnfinishedFolder;
    struct stat status {};
    if (::lstat(unfinished.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> sideFiles;
    for (std::filesystem::directory_iterator it(unfinished, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!sideFileOwner(name).empty())
            sideFiles.push_back(it->path());
        else if (isUnfinishedName(name))
            files.push_back(it->path());
    }
    for (const auto& file : files)
        removeIfAbandoned(file);
    // A side file whose file is gone belongs to nobody: every maker removes
    // its side files first.
    for (const auto& file : sideFiles) {
        const std::string name = file.filename().string();
        const std::filesystem::path owner = unfinished / std::string(sideFileOwner(name));
        if (::lstat(owner.c_str(), &status) != 0 && errno == ENOENT && ::lstat(file.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode))
            ::unlink(file.c_str());
    }
    ::rmdir(unfinished.c_str());
}

} // namespace platform::runtime
