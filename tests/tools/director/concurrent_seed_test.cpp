// Several `director seed-demo` at once on one platform folder, as processes:
// one creates the demo network, every other finds it made and leaves it as
// it is, all of them succeed, and the network is listed once and whole,
// even when one is held after its database took its name and before the
// list named it.

#include "platform/lns/lns.h"
#include "platform/process/child_process.h"
#include "tests/tools/director/director_fixture.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <sqlite3.h>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreated =
    "Created network \"WSHP Demo\" with device \"WSHP Demo/Subsystem 1/WSHP-1\".\n";
constexpr const char* kCompleted =
    "Completed network \"WSHP Demo\" with device \"WSHP Demo/Subsystem 1/WSHP-1\".\n";
constexpr const char* kLeftAsItIs = "Network \"WSHP Demo\" exists already; left as it is.\n";
constexpr const char* kDemoDatabase = "WSHP Demo.sqlite";
constexpr int kRounds = 8;
// Long enough for a seeding beside a held one to finish, had it not waited.
constexpr auto kHeldFor = std::chrono::milliseconds(1500);

class ConcurrentSeed : public DirectorTest {
  protected:
    fs::path dbFolder() const { return root_.path() / "LonWorks" / "db"; }

    // How often the list names the demo network; -1 when it cannot be read.
    int listings() const {
        sqlite3* db = nullptr;
        int count = -1;
        const std::string uri = "file:" + (dbFolder() / "networks.sqlite").string() + "?mode=ro";
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM networks WHERE name = ?", -1, &stmt, nullptr) ==
                SQLITE_OK) {
                sqlite3_bind_text(stmt, 1, "WSHP Demo", -1, SQLITE_STATIC);
                if (sqlite3_step(stmt) == SQLITE_ROW)
                    count = sqlite3_column_int(stmt, 0);
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return count;
    }

    // `count` seedings at once, each through its own thread; their results.
    std::vector<test_support::ProgramOutput> seedAtOnce(int count) const {
        std::vector<test_support::ProgramOutput> results(static_cast<std::size_t>(count));
        std::vector<std::thread> seeds;
        for (auto& result : results)
            seeds.emplace_back([this, &result] { result = director({"seed-demo"}); });
        for (auto& seed : seeds)
            seed.join();
        return results;
    }

    // Starts a seeding on a fresh folder and stops it (SIGSTOP) after the
    // demo database took its name and before the list named it; nullopt
    // when no seeding was caught there in 20 tries.
    std::optional<platform::process::ChildProcess> seedHeldBeforeListing() {
        std::vector<std::string> argv = directorCommand({"seed-demo"});
        for (int attempt = 0; attempt < 20; ++attempt) {
            fs::remove_all(root_.path() / "LonWorks");
            fs::create_directories(dbFolder());
            const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            if (watch < 0 || inotify_add_watch(watch, dbFolder().c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
                ADD_FAILURE() << "cannot watch " << dbFolder();
                return std::nullopt;
            }
            auto seed = platform::process::ChildProcess::start(argv.front(), {argv.begin() + 1, argv.end()});
            bool stopped = false;
            while (!stopped && seed.running()) {
                pollfd ready{watch, POLLIN, 0};
                if (::poll(&ready, 1, 10) <= 0)
                    continue;
                alignas(inotify_event) char events[4096];
                const ssize_t length = ::read(watch, events, sizeof events);
                for (ssize_t at = 0; at < length && !stopped;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                    if (event->len > 0 && std::string(event->name) == kDemoDatabase)
                        stopped = ::kill(seed.pid(), SIGSTOP) == 0;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            ::close(watch);
            if (stopped && listings() == 0)
                return seed;
            // Stopped too late (listed already) or not at all: again.
            if (stopped)
                ::kill(seed.pid(), SIGCONT);
            seed.wait();
        }
        return std::nullopt;
    }

    // The network as one seeding leaves it: listed once, its device there
    // with its seeded values, and seeding it again leaves it as it is.
    // Every seeding succeeded: exactly one answered `one`, the others that
    // they left the network as it is.
    static void expectOneAnswered(const std::vector<test_support::ProgramOutput>& results, const char* one) {
        for (const auto& result : results)
            EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(std::count_if(results.begin(), results.end(),
                                [&](const auto& result) { return result.out == one; }),
                  1);
        EXPECT_EQ(std::count_if(results.begin(), results.end(),
                                [](const auto& result) { return result.out == kLeftAsItIs; }),
                  static_cast<std::ptrdiff_t>(results.size()) - 1);
    }

    void expectTheNetworkWhole() const {
        EXPECT_EQ(listings(), 1);
        auto networks = director({"networks"});
        EXPECT_EQ(networks.exitCode, 0) << networks.err;
        EXPECT_NE(networks.out.find("device WSHP-1: state 4 (online)"), std::string::npos) << networks.out;
        auto read = director({"read", kDemoDevice});
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_NE(read.out.find("WSHP/SCPThvacType\tValue=HVT_HEAT_PUMP"), std::string::npos) << read.out;
        auto show = director({"show", kDemoDevice, "nviSetpoint"});
        EXPECT_EQ(show.exitCode, 0) << show.err;
        auto again = director({"seed-demo"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(again.out, kLeftAsItIs);
        // Nothing of a building or a taken-back creation is left.
        for (const auto& entry : fs::directory_iterator(dbFolder()))
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
};

// One creates it; each other waits for that and finds it made.
TEST_F(ConcurrentSeed, SeedingsAtOnceAllSucceedAndOneCreatesTheNetwork) {
    for (const int count : {2, 3}) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(std::to_string(count) + " seedings, round " + std::to_string(round));
            fs::remove_all(root_.path() / "LonWorks");
            expectOneAnswered(seedAtOnce(count), kCreated);
            expectTheNetworkWhole();
        }
    }
}

// A network an interrupted seeding left without its device (listed, its
// system only): one seeding completes it, the others find it complete.
TEST_F(ConcurrentSeed, SeedingsAtOnceCompleteAnInterruptedNetworkOnce) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(root_.path() / "LonWorks");
        {
            auto server = platform::lns::LcaObjectServer::create();
            server->Open();
            server->createNetwork("WSHP Demo", "WSHP Demo");
            server->Close();
        }
        expectOneAnswered(seedAtOnce(3), kCompleted);
        expectTheNetworkWhole();
    }
}

// The database the held seeding named is neither taken in by another nor
// removed by its own seeding when it goes on: the others wait for it.
TEST_F(ConcurrentSeed, SeedingsBesideOneHeldBeforeItListsWaitForIt) {
    for (const int others : {1, 2}) {
        SCOPED_TRACE(std::to_string(others) + " beside the held one");
        auto held = seedHeldBeforeListing();
        ASSERT_TRUE(held) << "no seeding was caught between naming and listing its database";

        std::vector<test_support::ProgramOutput> results;
        std::thread beside([&] { results = seedAtOnce(others); });
        std::this_thread::sleep_for(kHeldFor);
        ::kill(held->pid(), SIGCONT);
        EXPECT_EQ(held->wait(), 0);
        beside.join();
        for (const auto& result : results) {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.out, kLeftAsItIs);
        }
        expectTheNetworkWhole();
    }
}

} // namespace
