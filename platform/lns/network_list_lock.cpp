/*
 * Guards changes to a folder against other threads and other processes. A process-wide recursive
 * timed mutex makes threads take turns, and an exclusive flock on a descriptor of the folder
 * excludes other processes. The held map counts nested holds per folder, so the flock is taken
 * once and released when the outermost lock object is destroyed. Each object keeps the mutex for
 * its whole life. Both waits share one deadline. On timeout the error names another thread, or
 * another program with its process id when the kernel's lock table shows it.
 */
#include "platform/lns/network_list_lock.h"

#include "platform/lns/lns_errors.h"
#include "platform/lns/session.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace platform::lns::detail {

namespace {

// Pause between non-blocking flock tries while the deadline has not passed.
constexpr auto kRetryPause = std::chrono::milliseconds(10);
constexpr const char* kLockTable = "/proc/locks";
constexpr const char* kOtherProgram = "Another program";
constexpr const char* kOtherThread = "Another thread of this program";

using FolderId = std::pair<dev_t, ino_t>;

struct HeldLock {
    int fd = -1; // -1: the file system takes no flock
    int depth = 0;
};

// The threads of this process take turns; the one holding the turn may
// take the lock again. `held` is guarded by the turn.
std::recursive_timed_mutex turn;
// Keyed by device and inode rather than by path, so two spellings of one folder share one hold.
std::map<FolderId, HeldLock> held;

// The process that holds an flock on the folder, as the kernel's table of
// locks tells; nullopt where it does not.
std::optional<long> holderOf(const FolderId& folder) {
    // When the table cannot be opened, getline fails at once and the result is nullopt.
    std::ifstream table(kLockTable);
    std::string line;
    while (std::getline(table, line)) {
        // "1: FLOCK  ADVISORY  WRITE 4242 fe:00:10955253 0 EOF"
        std::istringstream fields(line);
        std::string number, kind, mode, access, device;
        long pid = 0;
        // A waiting entry has "->" as its second field, and POSIX locks have another kind; both
        // are skipped.
        if (!(fields >> number >> kind >> mode >> access >> pid >> device) || kind != "FLOCK")
            continue;
        // In the table, major and minor are hexadecimal and the inode decimal: "fe:00:10955253"
        // gives major 254, minor 0.
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(device.c_str(), "%x:%x:%llu", &major, &minor, &inode) == 3 &&
            major == ::major(folder.first) && minor == ::minor(folder.first) && inode == folder.second)
            return pid;
    }
    return std::nullopt;
}

[[noreturn]] void raiseHeld(const std::string& holder, const std::filesystem::path& folder,
                            std::chrono::milliseconds wait) {
    // For example, 5000 ms reads "5 seconds" and 1500 ms reads "1500 ms".
    const std::string waited = wait.count() % 1000 == 0 ? std::to_string(wait.count() / 1000) + " seconds"
                                                        : std::to_string(wait.count()) + " ms";
    raise(kErrDatabase, holder + " is changing the list of networks in \"" + folder.string() +
                            "\" and has not finished within " + waited);
}

} // namespace

NetworkListLock::NetworkListLock(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Time spent waiting for the turn counts against the flock wait as well.
    if (!turn.try_lock_until(deadline))
        raiseHeld(kOtherThread, folder, wait);
    try {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            raise(kErrDatabase,
                  "The folder \"" + folder.string() + "\" cannot be opened: " + std::strerror(error));
        }
        folder_ = {status.st_dev, status.st_ino};
        // Only this thread can have entered the turn here, so an entry found is a nested hold of
        // this thread.
        if (auto it = held.find(folder_); it != held.end()) {
            // Another descriptor of it does not disturb the lock this
            // process holds: an flock belongs to the descriptor it was taken on.
            ::close(fd);
            ++it->second.depth;
            return;
        }
        HeldLock lock{fd, 1};
        // Non-blocking tries are polled so that the deadline can be kept.
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            // Any other error, such as a file system that takes no flock, leaves the turn as the
            // only guard.
            if (errno != EWOULDBLOCK) {
                ::close(fd);
                lock.fd = -1;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                const auto holder = holderOf(folder_);
                raiseHeld(holder ? kOtherProgram + std::string(" (process ") + std::to_string(*holder) + ")"
                                 : kOtherProgram,
                          folder, wait);
            }
            std::this_thread::sleep_for(kRetryPause);
        }
        held.emplace(folder_, lock);
    } catch (...) {
        // A throwing constructor runs no destructor, so the turn taken above is released here.
        turn.unlock();
        throw;
    }
}

NetworkListLock::~NetworkListLock() {
    // The last nested hold closes the descriptor, and closing it releases the flock.
    if (auto it = held.find(folder_); it != held.end() && --it->second.depth == 0) {
        if (it->second.fd >= 0)
            ::close(it->second.fd);
        held.erase(it);
    }
    // Unlocked once for each constructed object, matching the recursive count taken in its
    // constructor.
    turn.unlock();
}

} // namespace platform::lns::detail
