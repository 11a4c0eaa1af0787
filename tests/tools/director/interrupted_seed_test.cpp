// director seed-demo after a seeding of old was killed half-way: the demo
// network it left (listed, its system made, no device) is completed, and
// then reads like any other. A network the user changed is left alone. A
// converter it cut short is written whole again, and the files a killed
// seeding built its databases in are removed, once it is gone, by the next
// creation of a database beside them.

#include "platform/lns/lns.h"
#include "platform/process/child_process.h"
#include "platform/runtime/unfinished_name.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::lns;

constexpr const char* kDemoNetwork = "WSHP Demo";
constexpr const char* kCreated =
    "Created network \"WSHP Demo\" with device \"WSHP Demo/Subsystem 1/WSHP-1\".\n";
constexpr const char* kLeftAsItIs = "Network \"WSHP Demo\" exists already; left as it is.\n";
// Where files are made before they take their names.
constexpr const char* kUnfinished = ".being-written";

class InterruptedSeed : public DirectorTest {
  protected:
    // Makes the network "WSHP Demo" with its system, then what `leave` adds,
    // the way the seeding steps did one transaction at a time.
    void makeNetwork(const std::function<void(System&)>& leave) {
        auto server = LcaObjectServer::create();
        server->Open();
        auto network = server->createNetwork(kDemoNetwork, kDemoNetwork);
        network->Open();
        auto system = network->Systems()->Item(1);
        system->Open();
        leave(*system);
        network->Close();
        server->Close();
    }

    fs::path dbFolder() const { return root_.path() / "LonWorks" / "db"; }
    fs::path installedConverter() const { return root_.path() / "LonWorks" / "bin" / "XIF32BIN"; }

    fs::path buildingFolder() const { return dbFolder() / kUnfinished; }

    // The name a building file of the database `file` takes, ended by `unique`.
    std::string building(const char* file, const char* unique) const {
        return platform::runtime::unfinishedFileName(dbFolder() / file, unique);
    }

    // The files in `folder` (none when it is not there).
    static std::set<std::string> filesIn(const fs::path& folder) {
        std::set<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            names.insert(it->path().filename().string());
        return names;
    }

    // The hidden files in the folder of the databases.
    std::set<std::string> hiddenFiles() const {
        std::set<std::string> names;
        for (const auto& name : filesIn(dbFolder()))
            if (name.front() == '.')
                names.insert(name);
        return names;
    }

    // The next database made in the folder: a lost list made anew.
    void createADatabaseThere() const {
        fs::resize_file(dbFolder() / "networks.sqlite", 0);
        auto networks = director({"networks"});
        EXPECT_EQ(networks.exitCode, 0) << networks.err;
    }

    // Starts a seeding and stops it (SIGSTOP) while it builds its database
    // among the unfinished files; `held` gets the files there then, and stays
    // empty when no seeding was caught in 20 tries.
    std::optional<platform::process::ChildProcess> seedStoppedWhileBuilding(std::set<std::string>& held) {
        const fs::path database = dbFolder() / "WSHP Demo.sqlite";
        auto isBuilding = [&](const std::string& name) {
            return platform::runtime::isUnfinishedFileNameOf(name, database);
        };
        auto isJournal = [&](const std::string& name) {
            for (const char* suffix : {"-journal", "-wal"})
                if (name.ends_with(suffix) && isBuilding(name.substr(0, name.size() - std::strlen(suffix))))
                    return true;
            return false;
        };
        std::vector<std::string> argv = directorCommand({"seed-demo"});
        std::optional<platform::process::ChildProcess> seed;
        // The seeding is stopped when the journal of its building file appears
        // (the file is locked by then); one that finished first is run again.
        // The folder is looked at over and over: it comes and goes as the
        // seeding makes its files.
        for (int attempt = 0; attempt < 20 && held.empty(); ++attempt) {
            fs::remove_all(root_.path() / "LonWorks");
            fs::create_directories(dbFolder());
            seed.emplace(
                platform::process::ChildProcess::start(argv.front(), {argv.begin() + 1, argv.end()}));
            bool stopped = false;
            while (!stopped && seed->running()) {
                const auto files = filesIn(buildingFolder());
                if (std::any_of(files.begin(), files.end(), isJournal))
                    stopped = ::kill(seed->pid(), SIGSTOP) == 0;
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            // Stopped before the file took its name, or after: nothing to keep.
            const auto files = stopped ? filesIn(buildingFolder()) : std::set<std::string>{};
            if (std::any_of(files.begin(), files.end(), isBuilding))
                held = files;
            if (held.empty()) {
                if (stopped)
                    ::kill(seed->pid(), SIGCONT);
                seed->wait();
            }
        }
        return seed;
    }

    // A seeding stopped while it builds, and a second one that creates the
    // network meanwhile; `held` as above.
    std::optional<platform::process::ChildProcess>
    seedStoppedWhileAnotherCreates(std::set<std::string>& held) {
        auto seed = seedStoppedWhileBuilding(held);
        if (held.empty())
            return seed;
        auto second = director({"seed-demo"});
        EXPECT_EQ(second.exitCode, 0) << second.err;
        EXPECT_EQ(second.out, kCreated);
        return seed;
    }
};

TEST_F(InterruptedSeed, SeedDemoCompletesWhatAnInterruptedSeedingLeft) {
    struct Case {
        const char* left;
        std::function<void(System&)> leave;
    } cases[] = {
        {"the system only", [](System&) {}},
        {"OnNet, the template made but not imported",
         [](System& system) {
             system.setManagementMode(kManagementOnNet);
             system.TemplateLibrary()->DeviceTemplates()->Add("KorrinVTU_WSHP");
         }},
        {"an empty demo subsystem",
         [](System& system) {
             system.setManagementMode(kManagementOnNet);
             system.TemplateLibrary()->DeviceTemplates()->Add("KorrinVTU_WSHP");
             system.Subsystems()->Add("Subsystem 1");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        std::filesystem::remove_all(root_.path() / "LonWorks");
        makeNetwork(c.leave);

        auto seed = director({"seed-demo"});
        EXPECT_EQ(seed.exitCode, 0) << seed.err;
        EXPECT_EQ(seed.out,
                  "Completed network \"WSHP Demo\" with device \"WSHP Demo/Subsystem 1/WSHP-1\".\n");

        auto networks = director({"networks"});
        EXPECT_EQ(networks.exitCode, 0) << networks.err;
        EXPECT_NE(
            networks.out.find("system WSHP Demo (OnNet)\n    subsystem Subsystem 1\n      device WSHP-1: "
                              "state 4 (online), commissioned, program ID 80C4E15503040430\n"),
            std::string::npos)
            << networks.out;
        auto read = director({"read", kDemoDevice});
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_NE(read.out.find("WSHP/SCPThvacType\tValue=HVT_HEAT_PUMP"), std::string::npos) << read.out;

        auto again = director({"seed-demo"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_NE(again.out.find("exists already; left as it is"), std::string::npos) << again.out;
    }
}

TEST_F(InterruptedSeed, ANetworkTheUserChangedIsLeftAsItIs) {
    makeNetwork([](System& system) { system.Subsystems()->Add("Floor 2"); });
    auto seed = director({"seed-demo"});
    EXPECT_EQ(seed.exitCode, 1);
    EXPECT_NE(seed.err.find("Subsystem 1"), std::string::npos) << seed.err;
    auto networks = director({"networks"});
    EXPECT_NE(networks.out.find("subsystem Floor 2\n"), std::string::npos) << networks.out;
    EXPECT_EQ(networks.out.find("Subsystem 1"), std::string::npos) << networks.out;
}

// The text with one byte changed.
std::string flipped(std::string text, std::size_t at) {
    text[at] = static_cast<char>(~text[at]);
    return text;
}

// A killed seeding left a converter cut short in bin\ (or another build left
// its own there, shorter, as long or longer): the next seeding writes the
// program it runs there whole, whether it creates the network or finds it
// there.
TEST_F(InterruptedSeed, SeedDemoWritesTheConverterWholeAgain) {
    const std::string program =
        test_support::fileBytes(test_support::builtProgram("tools/xif32bin/xif32bin"));
    ASSERT_GT(program.size(), 1000u);
    struct Case {
        const char* left;
        std::string content;
        bool seededBefore;
        const char* out;
    } cases[] = {
        {"nothing of it", "", false, kCreated},
        {"two thirds of it", program.substr(0, program.size() * 2 / 3), false, kCreated},
        {"another program, the network seeded", "#!/bin/sh\nexit 0\n", true, kLeftAsItIs},
        // As long as the program, but not it: compared to the last byte.
        {"its size, its first byte changed", flipped(program, 0), false, kCreated},
        {"its size, its last byte changed, the network seeded", flipped(program, program.size() - 1), true,
         kLeftAsItIs},
        // All of it, and more: compared to its length.
        {"it with bytes after it, the network seeded", program + "left after it", true, kLeftAsItIs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        fs::remove_all(root_.path() / "LonWorks");
        if (c.seededBefore) {
            ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
        }
        fs::create_directories(installedConverter().parent_path());
        std::ofstream(installedConverter(), std::ios::binary | std::ios::trunc) << c.content;
        fs::permissions(installedConverter(), fs::perms(0755));

        auto seed = director({"seed-demo"});
        EXPECT_EQ(seed.exitCode, 0) << seed.err;
        EXPECT_EQ(seed.out, c.out);
        EXPECT_TRUE(test_support::fileBytes(installedConverter()) == program);
        EXPECT_NE(fs::status(installedConverter()).permissions() & fs::perms::owner_exec, fs::perms::none);
    }
}

TEST_F(InterruptedSeed, AConverterThatCannotBeInstalledFailsTheSeeding) {
    fs::create_directories(installedConverter());
    auto seed = director({"seed-demo"});
    EXPECT_EQ(seed.exitCode, 1);
    EXPECT_EQ(seed.out, "");
    EXPECT_EQ(seed.err, "director: The XIF converter cannot be installed: Cannot write \"" +
                            installedConverter().string() +
                            "\": it exists and is not a regular file. (error 32200, WSHP Demo)\n");
    EXPECT_TRUE(fs::is_directory(installedConverter()));
    EXPECT_EQ(director({"networks"}).out, "No networks.\n");
}

// The file a database was built in before it took its name, and its
// journals, as a killed seeding left them among the unfinished files:
// removed when a database is next made in the folder, left by a command
// that makes none. Hidden files beside the databases, of whatever name,
// are the user's and stay.
TEST_F(InterruptedSeed, WhatAKilledSeedingBuiltInIsRemovedWhenTheFolderIsNextUsed) {
    const std::set<std::string> kept = {".WSHP Demo.sqlite.bak", ".networks.sqlite.Ab12-journal", ".notes",
                                        ".WSHP Demo.sqlite.k3Zq9A", ".WSHP Demo.sqlite.k3Zq9A-wal"};
    const std::set<std::string> none;
    struct Case {
        const char* what;
        bool seededBefore;
        std::function<void()> run;
        std::set<std::string> left;
        bool removed;
    } cases[] = {
        {"seed-demo creates the network",
         false,
         [&] { EXPECT_EQ(director({"seed-demo"}).out, kCreated); },
         {building("WSHP Demo.sqlite", "k3Zq9A"), building("WSHP Demo.sqlite", "k3Zq9A") + "-wal",
          building("WSHP Demo.sqlite", "k3Zq9A") + "-shm",
          // The journal of one whose builder was killed as it removed it.
          building("WSHP Demo.sqlite", "Q1w2E3") + "-journal"},
         true},
        {"networks makes a lost list anew",
         true,
         [&] { createADatabaseThere(); },
         {building("networks.sqlite", "Xy12ab"), building("networks.sqlite", "Xy12ab") + "-journal"},
         true},
        {"seed-demo on the network",
         true,
         [&] { EXPECT_EQ(director({"seed-demo"}).out, kLeftAsItIs); },
         {building("WSHP Demo.sqlite", "P0o9I8"), building("WSHP Demo.sqlite", "P0o9I8") + "-journal"},
         false},
        {"show",
         true,
         [&] {
             auto show = director({"show", kDemoDevice, "nviSetpoint"});
             EXPECT_EQ(show.exitCode, 0) << show.err;
         },
         {building("WSHP Demo.sqlite", "Rt5Yu6"), building("WSHP Demo.sqlite", "Rt5Yu6") + "-journal"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_.path() / "LonWorks");
        fs::create_directories(buildingFolder());
        if (c.seededBefore) {
            ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
        }
        fs::create_directories(buildingFolder());
        for (const auto& name : c.left)
            std::ofstream(buildingFolder() / name) << "left by a killed seeding";
        for (const auto& name : kept)
            std::ofstream(dbFolder() / name) << "the user's";

        c.run();
        auto expected = kept;
        if (!c.removed)
            expected.insert(kUnfinished);
        EXPECT_EQ(hiddenFiles(), expected);
        EXPECT_EQ(filesIn(buildingFolder()), c.removed ? none : c.left);
    }
}

// A seeding stopped while it builds the demo's database keeps the file it
// builds in while another seeding completes the network; killed, it leaves
// the file, which a command that makes no database leaves too, and the next
// creation of a database there removes.
TEST_F(InterruptedSeed, ABuildingFileIsLeftWhileItsSeedingLivesAndRemovedOnceItIsKilled) {
    std::set<std::string> held;
    auto seed = seedStoppedWhileAnotherCreates(held);
    ASSERT_FALSE(held.empty()) << "no seeding was caught building its database";
    for (const auto& name : held)
        EXPECT_TRUE(fs::exists(buildingFolder() / name)) << name;

    seed->kill();
    auto networks = director({"networks"});
    EXPECT_EQ(networks.exitCode, 0) << networks.err;
    EXPECT_NE(networks.out.find("device WSHP-1: state 4 (online)"), std::string::npos) << networks.out;
    for (const auto& name : held)
        EXPECT_TRUE(fs::exists(buildingFolder() / name)) << name;

    createADatabaseThere();
    EXPECT_EQ(hiddenFiles(), std::set<std::string>{});
    auto again = director({"networks"});
    EXPECT_NE(again.out.find("device WSHP-1: state 4 (online)"), std::string::npos) << again.out;
}

TEST_F(InterruptedSeed, ASeedingThatFindsTheNetworkMadeBesideItLeavesItAsItIs) {
    std::set<std::string> held;
    auto seed = seedStoppedWhileAnotherCreates(held);
    ASSERT_FALSE(held.empty()) << "no seeding was caught building its database";

    // The first one goes on and finds the network made.
    ::kill(seed->pid(), SIGCONT);
    EXPECT_EQ(seed->wait(), 0);
    auto networks = director({"networks"});
    EXPECT_NE(networks.out.find("device WSHP-1: state 4 (online)"), std::string::npos) << networks.out;
    EXPECT_EQ(hiddenFiles(), std::set<std::string>{});
}

} // namespace
