// What a list of networks made anew takes in from the databases of a folder:
// a network one file names, the file its creation gave it where several
// name it, and none where that file is not among them; every other file is
// named with the reason it was left out.

#include "platform/lns/folder_networks.h"
#include "platform/lns/lns.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::lns;

constexpr const char* kLeftOut = "Left out of the list of networks made anew: ";

class FolderNetworks : public ::testing::Test {
  protected:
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

TEST_F(FolderNetworks, TakesInWhatOneFileNamesAndNamesEveryFileLeftOut) {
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

    const auto found = detail::networksInFolder(folder(), at("networks.sqlite"));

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
TEST_F(FolderNetworks, TheCreationFileTakesTheNetworkWhateverTheLetterCase) {
    fs::create_directories(folder());
    makeNetwork("Tower", "Tower.sqlite");
    makeNetwork("TOWER", "Tower backup.sqlite");

    const auto found = detail::networksInFolder(folder(), at("networks.sqlite"));

    ASSERT_EQ(found.listed.size(), 1u);
    EXPECT_EQ(found.listed[0].file, at("Tower.sqlite"));
    EXPECT_EQ(found.leftOut,
              std::vector<std::string>{kLeftOut + quoted(at("Tower backup.sqlite")) +
                                       " names the network \"TOWER\" too, which is listed from " +
                                       quoted(at("Tower.sqlite"))});
}

TEST_F(FolderNetworks, ANetworkIsFoundOnlyInTheFileItsCreationGaveIt) {
    fs::create_directories(folder());
    makeNetwork("Plant/Room", "Plant_Room.sqlite");
    makeNetwork("Plant?Room", "Plant_Room (1).sqlite");
    makeNetwork("Boiler", "Boiler copy.sqlite");

    const auto found = detail::networkInCreationFile(folder(), "Plant/Room");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "Plant/Room");
    EXPECT_EQ(found->file, at("Plant_Room.sqlite"));
    // Its file holds another network of the same stem.
    EXPECT_FALSE(detail::networkInCreationFile(folder(), "Plant?Room"));
    // Only a copy holds it.
    EXPECT_FALSE(detail::networkInCreationFile(folder(), "Boiler"));
}

} // namespace
