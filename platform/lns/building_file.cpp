#include "platform/lns/building_file.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::lns::detail {

namespace {

constexpr int kNameAttempts = 100;
constexpr std::string_view kDatabaseMark = ".sqlite.";
constexpr std::size_t kUniqueLetters = 6; // mkstemp's XXXXXX
constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

using FileId = std::pair<dev_t, ino_t>;

// The building files this process holds. The cleaner never opens one of
// them: closing any descriptor of a file drops every fcntl lock the process
// holds on it, SQLite's own among them.
std::mutex heldMutex;
std::set<FileId> held;

FileId idOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

bool isHeldHere(const struct stat& status) {
    std::lock_guard lock(heldMutex);
    return held.count(idOf(status)) > 0;
}

void removeJournals(const std::filesystem::path& file) {
    for (const char* suffix : kJournalSuffixes)
        ::unlink((file.string() + suffix).c_str());
}

// ".<name>.sqlite.XXXXXX", what the database's creation names its building
// file: true for such a name; `journal` tells whether a journal suffix
// follows, and `main` is the building file's name without it.
bool isBuildingName(const std::string& name, std::string& main, bool& journal) {
    main = name;
    journal = false;
    for (const std::string_view suffix : kJournalSuffixes)
        if (main.size() > suffix.size() && main.ends_with(suffix)) {
            main.resize(main.size() - suffix.size());
            journal = true;
            break;
        }
    if (main.size() < 2 + kDatabaseMark.size() + kUniqueLetters || main.front() != '.')
        return false;
    const std::size_t mark = main.size() - kUniqueLetters - kDatabaseMark.size();
    if (std::string_view(main).substr(mark, kDatabaseMark.size()) != kDatabaseMark)
        return false;
    for (std::size_t i = main.size() - kUniqueLetters; i < main.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(main[i])))
            return false;
    return true;
}

// Removes an abandoned building file with its journals; one another process
// holds, or that is no longer the file the name was found with, is left.
void removeIfAbandoned(const std::filesystem::path& file) {
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || isHeldHere(named))
        return;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && idOf(opened) == idOf(named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Locked: no builder lives. The name is checked again under the lock.
        struct stat now {};
        if (::lstat(file.c_str(), &now) == 0 && idOf(now) == idOf(opened)) {
            removeJournals(file);
            ::unlink(file.c_str());
        }
    }
    ::close(fd);
}

} // namespace

BuildingFile::BuildingFile(const std::filesystem::path& file, int& error) {
    const std::string pattern = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = pattern;
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            return;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            error = errno;
            ::close(fd);
            ::unlink(name.c_str());
            return;
        }
        {
            std::lock_guard lock(heldMutex);
            held.insert(idOf(opened));
        }
        // Where the file system takes no flock, no cleaner can take one
        // either, and it leaves the file alone.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // A cleaner that came between the making and the lock may have
        // taken the file away: then it is made again under another name.
        struct stat named {};
        if (::lstat(name.c_str(), &named) == 0 && idOf(named) == idOf(opened)) {
            file_ = std::move(name);
            fd_ = fd;
            return;
        }
        error = ENOENT;
        {
            std::lock_guard lock(heldMutex);
            held.erase(idOf(opened));
        }
        ::close(fd);
    }
}

BuildingFile::~BuildingFile() {
    if (fd_ < 0)
        return;
    removeJournals(file_);
    ::unlink(file_.c_str());
    struct stat opened {};
    if (::fstat(fd_, &opened) == 0) {
        std::lock_guard lock(heldMutex);
        held.erase(idOf(opened));
    }
    ::close(fd_);
}

void removeAbandonedBuildingFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> mains;
    std::vector<std::filesystem::path> journals;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string main;
        bool journal = false;
        if (!isBuildingName(it->path().filename().string(), main, journal))
            continue;
        (journal ? journals : mains).push_back(it->path());
    }
    for (const auto& file : mains)
        removeIfAbandoned(file);
    // A journal without its building file: its builder removed the file and
    // was killed before the journals went (as builders of old did).
    for (const auto& file : journals) {
        std::string main;
        bool journal = false;
        isBuildingName(file.filename().string(), main, journal);
        struct stat status {};
        if (::lstat((file.parent_path() / main).c_str(), &status) != 0 && errno == ENOENT &&
            ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(file.c_str());
    }
}

} // namespace platform::lns::detail
