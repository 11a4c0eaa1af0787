// What a set killed while it writes the network database's log leaves: the
// database, its log and its shared-memory file as they were at the kill.
// Each answers the same in the folder it was left in, in a read-only copy
// read by another user and in a copy on a full disk: the value committed
// last, the old one until the set's commit is in the log, the new one
// after it.
//
// The set is killed just before one of its writes (a library loaded into
// it counts them); past its last write it finishes. It writes a log that
// starts afresh, or one a connection of the test kept open, whose earlier
// frames were all written back into the database, so the set starts that
// log over from its header. As in the other unwritable tests, root runs
// the programs as nobody over the read-only copy, and a file size limit of
// 0 stands for a full disk (the programs ignore the signal it raises).

#include "tests/tools/director/director_fixture.h"
#include "tests/tools/director/unprivileged_user.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFanHours = "nviFanHours";
constexpr const char* kPrlimit = "/usr/bin/prlimit";
// The files whose writes are counted, by how their names end.
constexpr const char* kLog = "/WSHP Demo.sqlite-wal";
constexpr const char* kDatabase = "/WSHP Demo.sqlite";
constexpr long kNoLog = -1;

struct Kill {
    const char* name;
    bool earlierLogKept; // the set starts over a log written back before
    const char* file;    // whose writes are counted
    int beforeWrite;     // the set is killed just before this one
    bool killed;         // false: the set wrote less and finished
    long logBytes;       // left at the log's name
    const char* before;  // committed first
    const char* after;   // what the killed set writes
    const char* answer;
};

// A set writes the log's header, then its one page as a frame: the frame's
// header and the page. It writes the page back into the database when it
// closes, unless another connection has the database open.
const Kill kKills[] = {
    {"before the log header", false, kLog, 1, true, 0, "1101", "2101", "1101"},
    {"before the frame header", false, kLog, 2, true, 32, "1102", "2102", "1102"},
    {"before the page", false, kLog, 3, true, 56, "1103", "2103", "1103"},
    {"before the page is written back", false, kDatabase, 1, true, 4152, "1104", "2104", "2104"},
    {"past the last write", false, kLog, 4, false, kNoLog, "1105", "2105", "2105"},
    {"over a written back log before the log header", true, kLog, 1, true, 4152, "1106", "2106", "1106"},
    {"over a written back log before the frame header", true, kLog, 2, true, 4152, "1107", "2107", "1107"},
    {"over a written back log before the page", true, kLog, 3, true, 4152, "1108", "2108", "1108"},
    {"over a written back log past the last write", true, kLog, 4, false, 4152, "1109", "2109", "2109"},
};

void PrintTo(const Kill& kill, std::ostream* os) {
    *os << kill.name;
}

// A connection of the test's own, open and idle while the sets run: a
// set's close writes the log back but cannot remove it, so the next set
// starts it over. It closes without writing anything back.
class KeptConnection {
  public:
    explicit KeptConnection(const fs::path& database) {
        EXPECT_EQ(sqlite3_open_v2(database.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "SELECT count(*) FROM meta", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~KeptConnection() {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db_);
    }
    KeptConnection(const KeptConnection&) = delete;
    KeptConnection& operator=(const KeptConnection&) = delete;

    // Every frame of the log in the database, and the next writer told to
    // start the log over.
    void writeBack() {
        EXPECT_EQ(sqlite3_exec(db_, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr), SQLITE_OK);
    }

  private:
    sqlite3* db_ = nullptr;
};

class KilledSetLogs : public DirectorTest, public ::testing::WithParamInterface<Kill> {
  protected:
    void SetUp() override {
        if (const auto why = unprivileged::whyNobodyCannotRun(); !why.empty())
            GTEST_SKIP() << why;
        if (!fs::exists(kPrlimit))
            GTEST_SKIP() << "no prlimit";
        ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    }

    void TearDown() override {
        chmod({"-R", "u+w", readOnly_.string()});
        fs::remove_all(readOnly_);
        fs::remove_all(fullDisk_);
    }

    // The set of `value`, killed as `kill` says.
    test_support::ProgramOutput killedSet(const Kill& kill, const char* value) const {
        std::vector<std::string> argv = {"/usr/bin/env", std::string("LD_PRELOAD=") + WSHP_KILL_BEFORE_WRITE,
                                         std::string("KILL_BEFORE_WRITE_TO=") + kill.file,
                                         "KILL_BEFORE_WRITE_NUMBER=" + std::to_string(kill.beforeWrite),
                                         // A sanitized program lets the library be loaded before it.
                                         "ASAN_OPTIONS=verify_asan_link_order=0"};
        for (auto& arg : directorCommand({"set", kDemoDevice, kFanHours, value}))
            argv.push_back(std::move(arg));
        return test_support::runProgram(argv);
    }

    // Commits the row's first value, then runs its set killed as it says.
    void leave(const Kill& kill) const {
        std::optional<KeptConnection> kept;
        if (kill.earlierLogKept)
            kept.emplace(database_);
        ASSERT_EQ(director({"set", kDemoDevice, kFanHours, kill.before}).exitCode, 0);
        if (kept)
            kept->writeBack();
        EXPECT_EQ(killedSet(kill, kill.after).exitCode, kill.killed ? -1 : 0);
    }

    // The fan hours as each folder shows the same files: a read-only copy of
    // the platform folder read by nobody, a copy on a full disk (a file size
    // limit of 0; the output through pipes), and the folder itself, last, as
    // its reading may set right what the kill left.
    struct Shown {
        test_support::ProgramOutput readOnly, fullDisk, writable;
    };
    Shown showInEveryFolder() const {
        fs::copy(root_.path(), readOnly_, fs::copy_options::recursive);
        fs::copy(root_.path(), fullDisk_, fs::copy_options::recursive);
        chmod({"-R", "a+rX,a-w", readOnly_.string()});
        const auto show = [&](const fs::path& root) {
            return std::vector<std::string>{director_.string(), "--root", root.string(), "show",
                                            kDemoDevice,        kFanHours};
        };
        auto onFullDisk = show(fullDisk_);
        onFullDisk.insert(onFullDisk.begin(), {kPrlimit, "--fsize=0", "--"});
        Shown shown;
        shown.readOnly = test_support::runProgram(unprivileged::asNobody(show(readOnly_)));
        shown.fullDisk = test_support::runProgramThroughPipes(onFullDisk);
        shown.writable = director({"show", kDemoDevice, kFanHours});
        return shown;
    }

    // Every folder shows `answer`.
    static void expectEveryFolderShows(const Shown& shown, const std::string& answer) {
        const std::string line = std::string(kFanHours) + "\tSNVT_count\t" + answer + "\n";
        for (const auto& [folder, output] :
             {std::pair{"read-only", &shown.readOnly}, std::pair{"full disk", &shown.fullDisk},
              std::pair{"writable", &shown.writable}}) {
            EXPECT_EQ(output->exitCode, 0) << folder << ": " << output->err;
            EXPECT_EQ(output->out, line) << folder;
        }
    }

    static void chmod(std::vector<std::string> args) { unprivileged::chmod(std::move(args)); }

    const fs::path director_ = test_support::builtProgram("tools/director/director");
    const fs::path database_ = root_.path() / "LonWorks" / "db" / "WSHP Demo.sqlite";
    const fs::path readOnly_ = root_.path().string() + "-read-only";
    const fs::path fullDisk_ = root_.path().string() + "-full-disk";
};

TEST_P(KilledSetLogs, AnswerTheLastCommitInAWritableAReadOnlyAndAFullFolderAlike) {
    const Kill& kill = GetParam();
    leave(kill);
    const fs::path log = database_.string() + "-wal";
    EXPECT_EQ(fs::exists(log) ? static_cast<long>(fs::file_size(log)) : kNoLog, kill.logBytes);

    expectEveryFolderShows(showInEveryFolder(), kill.answer);
}

// The same files beside an older backup of the network's database, with
// the list of networks lost: the list made anew takes the network from its
// own database in every folder, so the backup's value is shown in none.
TEST_P(KilledSetLogs, AnswerFromTheNetworksOwnDatabaseBesideABackupWithTheListLost) {
    const Kill& kill = GetParam();
    ASSERT_EQ(director({"set", kDemoDevice, kFanHours, "1500"}).exitCode, 0);
    const fs::path backup = database_.parent_path() / "WSHP Demo copy.sqlite";
    fs::copy_file(database_, backup);
    leave(kill);
    const fs::path list = database_.parent_path() / "networks.sqlite";
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(list.string() + suffix);
    fs::resize_file(list, 0);

    const Shown shown = showInEveryFolder();
    expectEveryFolderShows(shown, kill.answer);
    for (const auto* output : {&shown.readOnly, &shown.fullDisk, &shown.writable})
        EXPECT_NE(output->err.find("WSHP Demo copy.sqlite\" names the network \"WSHP Demo\" too"),
                  std::string::npos)
            << output->err;
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledSetLogs, ::testing::ValuesIn(kKills), caseName<Kill>);

} // namespace
