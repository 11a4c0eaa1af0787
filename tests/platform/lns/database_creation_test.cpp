// Databases are created complete or not at all, and what an interrupted
// creation left behind neither blocks nor renames the next one.

#include "platform/lns/lns.h"
#include "platform/runtime/platform_error.h"
#include "tests/platform/lns/lns_fixture.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lns_test {
namespace {

using namespace platform::lns;

class DatabaseCreation : public ::testing::Test {
  protected:
    std::filesystem::path dbFolder() const { return root_.path() / "LonWorks" / "db"; }
    std::filesystem::path listFile() const { return dbFolder() / "networks.sqlite"; }
    std::filesystem::path demoFile() const { return dbFolder() / "WSHP Demo.sqlite"; }

    std::shared_ptr<LcaObjectServer> openServer() {
        auto server = LcaObjectServer::create();
        server->Open();
        return server;
    }

    // Runs SQL on a file of our own making, as a damaged or interrupted
    // program would have left it.
    static void runSql(const std::filesystem::path& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    std::vector<std::string> filesInDbFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dbFolder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test_support::TempRoot root_;
};

TEST_F(DatabaseCreation, AFormatMarkOfNullIsReportedNotFollowed) {
    {
        auto server = openServer();
        server->createNetwork("WSHP Demo");
        server->Close();
    }
    const char* nullMark = "CREATE TABLE IF NOT EXISTS meta2(key TEXT, value TEXT);"
                           "DROP TABLE meta; CREATE TABLE meta(key TEXT, value TEXT);"
                           "INSERT INTO meta VALUES('format', NULL);";
    runSql(demoFile(), nullMark);
    {
        auto server = openServer();
        auto network = server->Networks()->Item("WSHP Demo");
        auto e = errorOf([&] { network->Open(); });
        EXPECT_EQ(e.number, kErrDatabase);
        EXPECT_NE(e.description.find(demoFile().string()), std::string::npos) << e.description;
        server->Close();
    }
    runSql(listFile(), nullMark);
    auto server = LcaObjectServer::create();
    auto e = errorOf([&] { server->Open(); });
    EXPECT_EQ(e.number, kErrDatabase);
    EXPECT_NE(e.description.find(listFile().string()), std::string::npos) << e.description;
}

// The list is lost (0 bytes) while the networks' databases stay in db/: the
// list made again names each network by the name its database holds, at its
// own file, and each opens as it was left.
TEST_F(DatabaseCreation, AnEmptyListOfNetworksIsMadeAgain) {
    struct Kept {
        const char* network;
        const char* system;
    } const kept[] = {{"Plant East", "Boiler Room"}, {"Plant West", "Roof Units"}};
    {
        auto server = openServer();
        for (const auto& k : kept)
            server->createNetwork(k.network, k.system);
        server->Close();
    }
    for (const auto& k : kept)
        ASSERT_TRUE(std::filesystem::is_regular_file(dbFolder() / (std::string(k.network) + ".sqlite")));
    std::ofstream(listFile(), std::ios::trunc).close();

    auto server = openServer();
    auto networks = server->Networks();
    std::map<std::string, std::filesystem::path> listed;
    for (int position = 1; position <= networks->Count(); ++position) {
        auto network = networks->Item(position);
        listed.emplace(network->Name(), std::filesystem::weakly_canonical(network->databaseFile()));
    }
    EXPECT_EQ(listed, (std::map<std::string, std::filesystem::path>{
                          {"Plant East", std::filesystem::canonical(dbFolder() / "Plant East.sqlite")},
                          {"Plant West", std::filesystem::canonical(dbFolder() / "Plant West.sqlite")}}));
    for (const auto& k : kept) {
        SCOPED_TRACE(k.network);
        auto network = networks->Item(k.network);
        network->Open();
        EXPECT_EQ(network->Systems()->Item(1)->Name(), k.system);
        network->Close();
    }

    // A network created now is listed beside them.
    server->createNetwork("WSHP Demo");
    EXPECT_TRUE(server->hasNetwork("WSHP Demo"));
    EXPECT_EQ(server->Networks()->Count(), 3);
    // Nothing half-made is left beside the databases.
    for (const auto& name : filesInDbFolder())
        EXPECT_NE(name.front(), '.') << name;
}

TEST_F(DatabaseCreation, WhatAnInterruptedCreationLeftDoesNotRenameTheNextNetwork) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> leave;
        std::string systemName; // of the network afterwards
    } cases[] = {
        {"an empty file", [](const std::filesystem::path& file) { std::ofstream(file).close(); }, "System 1"},
        {"a database that names no network",
         [](const std::filesystem::path& file) {
             auto server = LcaObjectServer::create(file.parent_path().parent_path() / "other");
             server->Open();
             server->createNetwork("WSHP Demo", "Old", file);
             runSql(file, "DELETE FROM meta WHERE key = 'network_name'");
         },
         "System 1"},
        // Killed after the database took its name, before the list named
        // it: the database is the network, kept as it is.
        {"a database that names the network",
         [](const std::filesystem::path& file) {
             auto server = LcaObjectServer::create(file.parent_path().parent_path() / "other");
             server->Open();
             server->createNetwork("WSHP Demo", "Kept", file);
         },
         "Kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root_.path() / "LonWorks");
        std::filesystem::remove_all(root_.path() / "other");
        std::filesystem::create_directories(dbFolder());
        // The list is there first: a creation makes it before its database.
        openServer()->Close();
        c.leave(demoFile());
        auto server = openServer();
        auto network = server->createNetwork("WSHP Demo");
        EXPECT_EQ(network->databaseFile().filename(), "WSHP Demo.sqlite");
        network->Open();
        EXPECT_EQ(network->Systems()->Item(1)->Name(), c.systemName);
        network->Close();
        server->Close();
    }
}

// A file at the name that cannot be read may be the network's own database,
// damaged: no second one is made beside it, and it is left as it was.
TEST_F(DatabaseCreation, AnotherFileAtTheNameIsNamedAndLeftAsItWas) {
    std::filesystem::create_directories(dbFolder());
    const std::string bytes(4096, 'x');
    std::ofstream(demoFile(), std::ios::binary) << bytes;
    auto server = openServer();
    std::string refusal;
    try {
        server->createNetwork("WSHP Demo");
    } catch (const platform::runtime::PlatformError& e) {
        refusal = e.description;
    }
    EXPECT_EQ(refusal, "A network named \"WSHP Demo\" is not created beside \"" + demoFile().string() +
                           "\", which may be its database but cannot be read: The network database \"" +
                           demoFile().string() + "\" is damaged or not a database");
    EXPECT_FALSE(server->hasNetwork("WSHP Demo"));
    EXPECT_FALSE(std::filesystem::exists(dbFolder() / "WSHP Demo (1).sqlite"));
    std::ifstream in(demoFile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
}

// A network that is built before it is listed is seen complete or not at
// all: a build that fails, or a program killed while building, leaves no
// network, no database at its name and nothing that blocks the next one.
TEST_F(DatabaseCreation, ANetworkBuiltBeforeItIsListedIsCompleteOrAbsent) {
    auto addSubsystem = [](Network& network) {
        network.Open();
        network.Systems()->Item(1)->Subsystems()->Add("Subsystem 1");
    };
    {
        auto server = openServer();
        EXPECT_THROW(server->createNetwork("WSHP Demo", "System 1", {},
                                           [&](Network& network) {
                                               addSubsystem(network);
                                               throw platform::runtime::PlatformError(1, "test", "refused");
                                           }),
                     platform::runtime::PlatformError);
        EXPECT_FALSE(server->hasNetwork("WSHP Demo"));
        // The list and its journals, nothing else.
        for (const auto& name : filesInDbFolder())
            EXPECT_EQ(name.rfind("networks.sqlite", 0), 0u) << name;
    }
    // Killed in the middle of the build: only an unnamed file may be left.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto server = openServer();
        server->createNetwork("WSHP Demo", "System 1", {}, [&](Network& network) {
            addSubsystem(network);
            std::_Exit(9);
        });
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    auto server = openServer();
    EXPECT_FALSE(server->hasNetwork("WSHP Demo"));
    EXPECT_FALSE(std::filesystem::exists(demoFile()));

    auto network = server->createNetwork("WSHP Demo", "System 1", {}, addSubsystem);
    EXPECT_EQ(network->databaseFile().filename(), "WSHP Demo.sqlite");
    network->Open();
    EXPECT_EQ(network->Systems()->Item(1)->Subsystems()->Item(1)->Name(), "Subsystem 1");
}

// The user knows the database by its name, never by the unfinished file it
// is built in: a failure of the build, or of making its file, names it.
TEST_F(DatabaseCreation, AFailedCreationNamesTheDatabaseNotItsUnfinishedFile) {
    auto server = openServer();
    std::string failure;
    try {
        server->createNetwork("WSHP Demo", "System 1", {}, [](Network& network) {
            throw platform::runtime::PlatformError(kErrDatabase, "test",
                                                   "\"" + network.databaseFile().string() + "\" failed");
        });
    } catch (const platform::runtime::PlatformError& e) {
        failure = e.description;
    }
    EXPECT_EQ(failure, "\"" + demoFile().string() + "\" failed");

    // No folder of unfinished files can be made: a refusal for want of
    // writing, naming the database.
    std::ofstream(dbFolder() / ".being-written") << "the user's";
    try {
        server->createNetwork("WSHP Demo");
        ADD_FAILURE() << "created";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.description.rfind(
                      "The network database \"" + demoFile().string() + "\" cannot be created: ", 0),
                  0u)
            << e.description;
        EXPECT_NE(e.description.find(".being-written"), std::string::npos) << e.description;
    }
    EXPECT_FALSE(server->hasNetwork("WSHP Demo"));
}

TEST_F(DatabaseCreation, ATransactionIsSeenWholeOrNotAtAll) {
    auto server = openServer();
    auto network = server->createNetwork("WSHP Demo");
    network->Open();
    auto system = network->Systems()->Item(1);
    system->Open();
    // Seen by another connection: a second object server over the folder.
    auto other = openServer();
    auto otherNetwork = other->Networks()->Item("WSHP Demo");
    otherNetwork->Open();
    auto otherSubsystems = otherNetwork->Systems()->Item(1)->Subsystems();

    system->StartTransaction();
    system->Subsystems()->Add("A");
    system->setManagementMode(kManagementOnNet);
    system->CancelTransaction();
    EXPECT_EQ(system->Subsystems()->Count(), 0);
    EXPECT_EQ(system->ManagementMode(), kManagementOffNet);

    system->StartTransaction();
    system->Subsystems()->Add("A");
    system->Subsystems()->Add("B");
    EXPECT_EQ(otherSubsystems->Count(), 0);
    system->CommitTransaction();
    EXPECT_EQ(otherSubsystems->Count(), 2);

    EXPECT_THROW(system->CommitTransaction(), platform::runtime::PlatformError);
    EXPECT_THROW(system->CancelTransaction(), platform::runtime::PlatformError);
}

} // namespace
} // namespace lns_test
