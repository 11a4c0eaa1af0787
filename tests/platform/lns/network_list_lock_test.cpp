// The lock of the list of networks, which its changes take turns by: a thread may take it again, a
// second thread waits for the first to let go, and a wait that runs out
// names the folder and the process that holds it.

#include "platform/lns/lns_errors.h"
#include "platform/lns/network_list_lock.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/temp_root.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::lns::detail::NetworkListLock;
using namespace std::chrono_literals;

class NetworkListLockTest : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directories(folder()); }
    std::filesystem::path folder() const { return root_.path() / "db"; }

    // Whether another descriptor of the folder could take an flock on it now.
    bool folderIsFree() const {
        const int fd = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0)
            ::close(fd);
        return free;
    }

    test_support::TempRoot root_;
};

TEST_F(NetworkListLockTest, ATakenLockIsTakenAgainByItsThreadAndLetGoByTheOutermost) {
    {
        const NetworkListLock outer(folder());
        EXPECT_FALSE(folderIsFree());
        {
            const NetworkListLock inner(folder(), 100ms);
            EXPECT_FALSE(folderIsFree());
        }
        // Letting the inner go keeps the outer's.
        EXPECT_FALSE(folderIsFree());
    }
    EXPECT_TRUE(folderIsFree());
}

TEST_F(NetworkListLockTest, AnotherThreadWaitsUntilItIsLetGo) {
    std::atomic<bool> released{false};
    std::atomic<bool> takenBeforeRelease{false};
    std::thread other;
    {
        const NetworkListLock first(folder());
        other = std::thread([&] {
            const NetworkListLock second(folder());
            takenBeforeRelease = !released;
        });
        std::this_thread::sleep_for(200ms);
        released = true;
    }
    other.join();
    EXPECT_FALSE(takenBeforeRelease);
}

TEST_F(NetworkListLockTest, AWaitThatRunsOutNamesTheFolderAndTheProcessHoldingIt) {
    // Another open description of the folder holds it, as another program would.
    const int holder = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    try {
        const NetworkListLock lock(folder(), 300ms);
        ADD_FAILURE() << "the lock was taken while another held it";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, platform::lns::kErrDatabase);
        EXPECT_EQ(e.description, "Another program (process " + std::to_string(::getpid()) +
                                     ") is changing the list of networks in \"" + folder().string() +
                                     "\" and has not finished within 300 ms");
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    ::close(holder);
    // Let go, it is taken at once.
    const NetworkListLock lock(folder(), 0ms);
}

} // namespace
