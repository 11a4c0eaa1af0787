// The check of what stands at a database's write-ahead log name before it is
// read without a shared-memory file: anything that begins with a log's header
// passes, whatever follows it, and so does anything shorter than a header;
// SQLite reads those by its own rules. A header's length that is not a log's
// header is named, and a pipe at the name is not waited on.

#include "platform/lns/wal_check.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_root.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using platform::lns::detail::unreadableLog;

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr const char* kNotALog = "it does not begin with a log's header";

// The log of one committed write, as SQLite leaves it while a connection
// still has the database open.
std::string writtenLog(const fs::path& folder) {
    const fs::path database = folder / "source.sqlite";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db,
                     "PRAGMA page_size = 4096; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                     "CREATE TABLE t(v); INSERT INTO t VALUES(4321);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    std::string log = test_support::fileBytes(database.string() + "-wal");
    sqlite3_close(db);
    return log;
}

TEST(LogCheck, PassesWhatBeginsWithALogHeaderAndNamesWhatDoesNot) {
    test_support::TempRoot folder;
    const std::string written = writtenLog(folder.path());
    ASSERT_GT(written.size(), kHeaderSize + kFrameHeaderSize + 512);
    const auto changed = [&](std::size_t at) {
        std::string log = written;
        log[at] = static_cast<char>(log[at] ^ 0x21);
        return log;
    };
    const struct {
        const char* name;
        std::string log;
        std::optional<std::string> says;
    } cases[] = {
        {"as written", written, std::nullopt},
        {"empty", "", std::nullopt},
        {"its header alone", written.substr(0, kHeaderSize), std::nullopt},
        {"one byte short of a header", written.substr(0, kHeaderSize - 1), std::nullopt},
        {"magic changed", changed(1), kNotALog},
        {"salt changed, header checksum kept", changed(17), kNotALog},
        {"header checksum changed", changed(30), kNotALog},
        {"zeros a header long", std::string(kHeaderSize, '\0'), kNotALog},
        {"frame's salt from another log", changed(kHeaderSize + 9), std::nullopt},
        {"frame's page number changed", changed(kHeaderSize + 2), std::nullopt},
        {"frame's checksum changed", changed(kHeaderSize + 20), std::nullopt},
        {"last byte of the first page changed", changed(kHeaderSize + kFrameHeaderSize + 4095), std::nullopt},
        {"first frame cut one byte short", written.substr(0, kHeaderSize + kFrameHeaderSize + 4095),
         std::nullopt},
        {"its frame's header alone", written.substr(0, kHeaderSize + kFrameHeaderSize), std::nullopt},
    };
    const fs::path wal = folder.path() / "checked.sqlite-wal";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(wal, std::ios::binary | std::ios::trunc) << c.log;
        EXPECT_EQ(unreadableLog(wal), c.says);
    }
}

TEST(LogCheck, NamesWhatIsNoFileWithoutWaitingOnIt) {
    test_support::TempRoot folder;
    const fs::path pipe = folder.path() / "pipe.sqlite-wal";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(unreadableLog(pipe), "it is not a regular file");
    const fs::path directory = folder.path() / "folder.sqlite-wal";
    fs::create_directory(directory);
    EXPECT_EQ(unreadableLog(directory), "it is not a regular file");
}

} // namespace
