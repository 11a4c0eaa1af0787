#pragma once
// Internal: the lock of the list of networks and of the names of the
// databases in its folder. Whatever decides which file stands for a
// network and lists it holds it: a creation from its check whether the
// network is listed to the choice of its file, and again from giving its
// database that name to listing it; the list made anew; a network taken in
// from its own file. So no database a creation has named but not yet
// listed is taken in beside it, and none another listed is removed. A
// database is built outside it, so a slow or stopped build holds up nobody.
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

class NetworkListLock {
  public:
    static constexpr std::chrono::seconds kWait{30};

    // Waits up to `wait` for the folder's lock, then raises kErrDatabase
    // naming the folder and the process that holds it. A file system that
    // takes no flock gives no lock: the list is changed as without one.
    explicit NetworkListLock(const std::filesystem::path& folder,
                             std::chrono::milliseconds wait = std::chrono::milliseconds(kWait));
    ~NetworkListLock();
    NetworkListLock(const NetworkListLock&) = delete;
    NetworkListLock& operator=(const NetworkListLock&) = delete;

  private:
    std::pair<dev_t, ino_t> folder_;
};

} // namespace platform::lns::detail
