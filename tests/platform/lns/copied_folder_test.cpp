/*
 * Checks how the list of networks, networks.sqlite in the platform folder's db folder, records
 * where each network's database lives, and that a copied platform folder still finds and writes
 * its own databases. The two free helpers read and rewrite the list's file column straight through
 * SQLite, bypassing the object server. closeAll shuts the fixture's objects so files can be copied
 * or edited, and each test then opens fresh object servers to see which database a network
 * resolves to.
 */
#include "tests/platform/lns/lns_fixture.h"

#include <sqlite3.h>

namespace lns_test {
namespace {

using namespace platform::lns;
namespace fs = std::filesystem;

// The file column of the list of networks, read straight from the file.
std::vector<std::string> listedFiles(const fs::path& list) {
    std::vector<std::string> files;
    sqlite3* db = nullptr;
    sqlite3_open_v2(list.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // Rows come ordered by id, so the vector keeps the list's own order.
    sqlite3_prepare_v2(db, "SELECT file FROM networks ORDER BY id", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        files.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return files;
}

// Rewrites the stored path of the row whose name matches; a name with no row changes nothing.
// SQLITE_TRANSIENT makes SQLite copy both bound strings before the call returns.
void setListedFile(const fs::path& list, const std::string& name, const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(list.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "UPDATE networks SET file = ? WHERE name = ?", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, file.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

class CopiedFolder : public LnsFixture {
  protected:
    fs::path list() const { return server_->lonWorksFolder() / "db" / "networks.sqlite"; }

    // Closes everything, so the files can be copied whole.
    void closeAll() {
        // Goes from the device outward to the server; device_ is only reset, while the others are
        // closed.
        device_.reset();
        system_->Close();
        network_->Close();
        server_->Close();
    }
};

TEST_F(CopiedFolder, TheListNamesDatabasesRelativeToThePlatformFolder) {
    // The stored path starts at LonWorks, relative to the platform folder rather than absolute, so
    // the entry still holds after the folder is copied.
    EXPECT_EQ(listedFiles(list()), (std::vector<std::string>{"LonWorks/db/Test Net.sqlite"}));
}

TEST_F(CopiedFolder, ACopiedFolderWritesIntoItsOwnDatabases) {
    closeAll();
    test_support::TempRoot copy;
    // The copy's folder already exists, so overwrite_existing is needed; recursive brings along
    // the db folder and its databases.
    fs::copy(root_.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    // Given no folder, this server resolves to the copy, as the expected database path below
    // requires.
    auto server = LcaObjectServer::create();
    server->Open();
    auto network = server->Networks()->Item(kNetwork);
    EXPECT_EQ(network->databaseFile(), copy.path() / "LonWorks" / "db" / "Test Net.sqlite");
    network->Open();
    network->Systems()->Item(1)->Open();
    // Writes {7, 7} into the copy's device only.
    deviceOf(*server)->Interface()->NetworkVariables()->Item("nvoSpaceTemp")->setRawValue({7, 7});

    // The original folder's device is untouched.
    auto original = LcaObjectServer::create(root_.path() / "LonWorks");
    original->Open();
    original->Networks()->Item(kNetwork)->Open();
    EXPECT_EQ(deviceOf(*original)->Interface()->NetworkVariables()->Item("nvoSpaceTemp")->rawValue(),
              (codecs::Bytes{0, 0}));
}

TEST_F(CopiedFolder, AbsolutePathsOfOlderListsAreStillRead) {
    const auto file = network_->databaseFile();
    closeAll();
    // Stores the absolute path in place of the relative one.
    setListedFile(list(), kNetwork, fs::absolute(file).string());
    auto server = LcaObjectServer::create();
    server->Open();
    auto network = server->Networks()->Item(kNetwork);
    network->Open();
    // One system found shows the database opened through the absolute entry.
    EXPECT_EQ(network->Systems()->Count(), 1);
}

TEST_F(CopiedFolder, ADatabaseOutsideTheFolderIsListedAbsolute) {
    // A sibling of the root, e.g. /tmp/r becomes /tmp/r-outside.sqlite, so it lies outside the
    // platform folder.
    const fs::path outside = root_.path().string() + "-outside.sqlite";
    server_->createNetwork("Outside Net", "System 1", outside);
    EXPECT_EQ(listedFiles(list()).back(), outside.string());
    EXPECT_EQ(server_->Networks()->Item("Outside Net")->databaseFile(), outside);
    // The file lies outside root_, so it and its journals are removed here; remove does nothing
    // for an absent file.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(outside.string() + suffix);
}

} // namespace
} // namespace lns_test
