#pragma once
// Internal: one network creation at a time in a folder of databases. It is
// held while a creation checks whether its network is listed, takes in
// what an interrupted creation left, gives its database its name and lists
// it: so no second creation takes in a database another has named but not
// yet listed, and none removes a database another listed. The database is
// built outside it, so a slow or stopped build holds up nobody.
//
// An flock on the folder itself: nothing is made for it, so nothing is left
// to remove, and the lock of a program that ends goes with it. flock locks
// are apart from SQLite's own (fcntl) locks. Re-entrant within a thread; the
// threads of one process take turns.

#include <chrono>
#include <filesystem>
#include <sys/types.h>
#include <utility>

namespace platform::lns::detail {

class CreationLock {
  public:
    static constexpr std::chrono::seconds kWait{30};

    // Waits up to `wait` for the folder's lock, then raises kErrDatabase
    // naming the folder and the process that holds it. A file system that
    // takes no flock gives no lock: creation goes on as without one.
    explicit CreationLock(const std::filesystem::path& folder,
                          std::chrono::milliseconds wait = std::chrono::milliseconds(kWait));
    ~CreationLock();
    CreationLock(const CreationLock&) = delete;
    CreationLock& operator=(const CreationLock&) = delete;

  private:
    std::pair<dev_t, ino_t> folder_;
};

} // namespace platform::lns::detail
