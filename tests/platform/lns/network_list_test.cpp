// Which file stands for a network, as the list made anew and the look-up of
// a network the list lost both take it: a network one file names, the file
// its creation gave it where several name it, and none where that file is
// not among them or cannot be read; every other file is named with the
// reason it was left out.

#include "platform/lns/lns.h"
#include "platform/lns/network_list.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::lns;

constexpr const char* kLeftOut = "Left out of the list of networks made anew: ";

class NetworkListRule : public ::testing::Test {
  protected:
    detail::FolderNetworks inFolder() const { return detail::NetworkList(folder(), root_.path()).inFolder(); }

    fs::path folder() const { return root_.path() / "db"; }
    fs::path at(const std::string& name) const { return folder() / name; }
    static std::string quoted(const fs::path& file) { return "\"" + file.string() + "\""; }

    // A network database named `file` in the folder, naming `network`.
    void makeNetwork(const std::string& network, const std::string& file) {
        auto maker = LcaObjectServer::create(root_.path() / "maker" / network);
        maker->Open();
        maker->createNetwork(network, "System", at(file));
        maker->Close();
    }

    static void runSql(const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    test_support::TempRoot root_;
};

TEST_F(NetworkListRule, TakesInWhatOneFileNamesAndNamesEveryFileLeftOut) {
    fs::create_directories(folder());
    makeNetwork("Plant Room", "Plant Room.sqlite");
    makeNetwork("Boiler", "Boiler (1).sqlite");
    makeNetwork("Chiller", "Chiller copy.sqlite");
    fs::copy_file(at("Chiller copy.sqlite"), at("Chiller old.sqlite"));
    fs::copy_file(at("Chiller copy.sqlite"), at("chiller.sqlite")); // not the name creation gives
    makeNetwork("Half", "half.sqlite");
    runSql(at("half.sqlite"), "DELETE FROM meta WHERE key = 'network_name'");
    std::ofstream(at("junk.sqlite")) << std::string(4096, 'x');
    std::ofstream(at("notes.sqlite")).close();
    fs::create_directory(at("folder.sqlite"));
    std::ofstream(at("networks.sqlite")).close(); // the list itself, lost

    const auto found = inFolder();

    ASSERT_EQ(found.listed.size(), 2u);
    EXPECT_EQ(found.listed[0].name, "Boiler");
    EXPECT_EQ(found.listed[0].file, at("Boiler (1).sqlite"));
    EXPECT_EQ(found.listed[1].name, "Plant Room");
    EXPECT_EQ(found.listed[1].file, at("Plant Room.sqlite"));
    const auto chillers = [&](const char* file, const char* other, const char* third) {
        return kLeftOut + quoted(at(file)) + " names the network \"Chiller\", as " + quoted(at(other)) +
               " and " + quoted(at(third)) + " do; none of them is listed";
    };
    const std::vector<std::string> leftOut = {
        chillers("Chiller copy.sqlite", "Chiller old.sqlite", "chiller.sqlite"),
        chillers("Chiller old.sqlite", "Chiller copy.sqlite", "chiller.sqlite"),
        chillers("chiller.sqlite", "Chiller copy.sqlite", "Chiller old.sqlite"),
        kLeftOut + quoted(at("folder.sqlite")) + " is a folder, not a regular file",
        kLeftOut + quoted(at("half.sqlite")) + " names no network",
        kLeftOut + std::string("The network database ") + quoted(at("junk.sqlite")) +
            " is damaged or not a database",
        kLeftOut + quoted(at("notes.sqlite")) + " is empty",
    };
    EXPECT_EQ(found.leftOut, leftOut);
}

// Where the name's letter case differs, the names are still one network;
// the file creation gives is told by the name the file itself holds.
TEST_F(NetworkListRule, TheCreationFileTakesTheNetworkWhateverTheLetterCase) {
    fs::create_directories(folder());
    makeNetwork("Tower", "Tower.sqlite");
    makeNetwork("TOWER", "Tower backup.sqlite");

    const auto found = inFolder();

    ASSERT_EQ(found.listed.size(), 1u);
    EXPECT_EQ(found.listed[0].file, at("Tower.sqlite"));
    EXPECT_EQ(found.leftOut,
              std::vector<std::string>{kLeftOut + quoted(at("Tower backup.sqlite")) +
                                       " names the network \"TOWER\" too, which is listed from " +
                                       quoted(at("Tower.sqlite"))});
}

// A file at the name a network's creation gives that cannot be read may be
// its own database: while it is there no copy stands for the network, in
// whatever way it cannot be read.
TEST_F(NetworkListRule, AnUnreadableOwnFileKeepsEveryCopyOut) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        std::string reason; // of the own file, after its quoted name
    } cases[] = {
        {"damaged",
         [](const fs::path& own) { std::ofstream(own, std::ios::trunc) << std::string(4096, 'x'); },
         " is damaged or not a database"},
        {"a folder",
         [](const fs::path& own) {
             fs::remove(own);
             fs::create_directory(own);
         },
         " is a folder, not a regular file"},
        {"a link",
         [this](const fs::path& own) {
             fs::rename(own, root_.path() / "elsewhere.sqlite");
             fs::create_symlink(root_.path() / "elsewhere.sqlite", own);
         },
         " is a symbolic link, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        fs::remove_all(root_.path() / "maker");
        fs::remove(root_.path() / "elsewhere.sqlite");
        fs::create_directories(folder());
        makeNetwork("Plant Room", "Plant Room.sqlite");
        fs::copy_file(at("Plant Room.sqlite"), at("Plant Room copy.sqlite"));
        c.spoil(at("Plant Room.sqlite"));

        const auto found = inFolder();

        EXPECT_TRUE(found.listed.empty());
        ASSERT_EQ(found.leftOut.size(), 2u);
        EXPECT_EQ(found.leftOut[0], kLeftOut + quoted(at("Plant Room copy.sqlite")) +
                                        " names the network \"Plant Room\", whose own database " +
                                        quoted(at("Plant Room.sqlite")) +
                                        " cannot be read; no other file is listed in its place");
        EXPECT_NE(found.leftOut[1].find(quoted(at("Plant Room.sqlite")) + c.reason), std::string::npos)
            << found.leftOut[1];
    }
}

// A network whose name the file name changes ("#" to "_") stands in its own
// file beside a copy, and two files whose networks' names differ only in
// letter case are one network's: neither stands for it, whichever is asked
// for first.
TEST_F(NetworkListRule, TheOwnFileIsToldByTheNameItsNetworkGivesIt) {
    fs::create_directories(folder());
    makeNetwork("Plant #1", "Plant _1.sqlite");
    fs::copy_file(at("Plant _1.sqlite"), at("Plant _1 copy.sqlite"));
    makeNetwork("Tower", "Tower.sqlite");
    makeNetwork("TOWER", "TOWER.sqlite");
    fs::create_directories(root_.path() / "LonWorks");
    fs::rename(folder(), root_.path() / "LonWorks" / "db");

    auto server = LcaObjectServer::create(root_.path() / "LonWorks");
    server->Open();
    const fs::path db = root_.path() / "LonWorks" / "db";
    EXPECT_EQ(server->Networks()->Item("plant #1")->databaseFile(), db / "Plant _1.sqlite");
    for (const char* asked : {"TOWER", "Tower", "tower"}) {
        SCOPED_TRACE(asked);
        try {
            server->Networks()->Item(asked);
            ADD_FAILURE() << "found";
        } catch (const ::platform::runtime::PlatformError& e) {
            EXPECT_EQ(e.number, kErrDatabase);
            EXPECT_NE(e.description.find(quoted(db / "TOWER.sqlite")), std::string::npos) << e.description;
            EXPECT_NE(e.description.find(quoted(db / "Tower.sqlite")), std::string::npos) << e.description;
        }
    }
    EXPECT_EQ(server->Networks()->Count(), 1);
}

} // namespace
