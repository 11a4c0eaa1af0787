// The director on a platform folder it may read but not write: a read-only
// folder, read-only files in folders it may write, a full disk. Everything
// reads as ever; a change is refused with the file and the reason, and
// nothing stored is lost.
//
// Root writes whatever the mode bits say, so as root the programs run as
// nobody over the root-owned folder. A full disk is a file size limit of 0
// (prlimit): every write that grows a file fails, as on a full disk; the
// output comes through pipes, which the limit does not touch.

#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"
#include "tests/tools/director/unprivileged_user.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sqlite3.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSetpoint = "nviSetpoint";

enum class Condition { ReadOnlyFolder, ReadOnlyFiles, DiskFull };

struct Case {
    Condition condition;
    const char* name;
    const char* refusal; // what a refused write says
};

const Case kCases[] = {
    {Condition::ReadOnlyFolder, "read-only folder", "cannot be written: it is read-only"},
    {Condition::ReadOnlyFiles, "read-only files", "cannot be written: it is read-only"},
    {Condition::DiskFull, "disk full", "cannot be written: the disk is full"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class UnwritablePlatform : public DirectorTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        if (GetParam().condition == Condition::DiskFull && !fs::exists(kPrlimit))
            GTEST_SKIP() << "no prlimit";
        if (const auto why = unprivileged::whyNobodyCannotRun();
            GetParam().condition != Condition::DiskFull && !why.empty())
            GTEST_SKIP() << why;
        ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
        registerPlugin();
        before_ = director({"show", kDemoDevice, kSetpoint}).out;
        ASSERT_NE(before_.find(kSetpoint), std::string::npos) << before_;
        makeUnwritable();
    }

    void TearDown() override {
        // Give the folder back so that it can be removed (as a user who is
        // not root) and checked.
        chmod({"-R", "u+w", root_.path().string()});
    }

    void makeUnwritable() {
        const std::string folder = root_.path().string();
        switch (GetParam().condition) {
        case Condition::ReadOnlyFolder:
            chmod({"-R", "a+rX,a-w", folder});
            break;
        case Condition::ReadOnlyFiles:
            chmod({"-R", "a+rwX", folder});
            for (const auto& entry : fs::recursive_directory_iterator(root_.path()))
                if (entry.path().extension() == ".sqlite")
                    chmod({"a-w", entry.path().string()});
            break;
        case Condition::DiskFull:
            // A write past the limit fails with EFBIG instead of ending the
            // program; an ignored signal stays ignored in the child.
            std::signal(SIGXFSZ, SIG_IGN);
            break;
        }
    }

    // Runs a program as the condition wants it run.
    test_support::ProgramOutput run(std::vector<std::string> argv) {
        if (GetParam().condition != Condition::DiskFull)
            return test_support::runProgramThroughPipes(unprivileged::asNobody(std::move(argv)));
        argv.insert(argv.begin(), {kPrlimit, "--fsize=0", "--"});
        return test_support::runProgramThroughPipes(argv);
    }
    test_support::ProgramOutput runDirector(std::vector<std::string> args) {
        return run(directorCommand(std::move(args)));
    }

    static void chmod(std::vector<std::string> args) { ASSERT_TRUE(unprivileged::chmod(std::move(args))); }

    static constexpr const char* kPrlimit = "/usr/bin/prlimit";
    std::string before_;
};

TEST_P(UnwritablePlatform, EveryReadingCommandReads) {
    struct Read {
        std::vector<std::string> args;
        const char* says;
    };
    const Read reads[] = {
        {{"networks"}, "device WSHP-1: state 4 (online)"},
        {{"show", kDemoDevice, kSetpoint}, "nviSetpoint\tSNVT_temp_p#US\t"},
        {{"read", kDemoDevice}, "WSHP/SCPThvacType\tValue=HVT_HEAT_PUMP"},
        {{"templates", "WSHP Demo"}, "template KorrinVTU_WSHP: program ID 80C4E15503040430"},
        {{"plugins"}, "Orvane VANTORX_WSHP TQ5M Plug-In\n"},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.args.front());
        auto result = runDirector(read.args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(read.says), std::string::npos) << result.out;
    }
    EXPECT_EQ(runDirector({"show", kDemoDevice, kSetpoint}).out, before_);
}

// A list of networks lost in a folder that may not be written, or on a full
// disk, is read from the databases there as it would be made, and kept in
// memory: the network is shown from its own database, never from a copy
// beside it, a change is refused, and nothing is written.
TEST_P(UnwritablePlatform, ALostListIsReadFromTheDatabasesThere) {
    if (GetParam().condition == Condition::ReadOnlyFiles)
        GTEST_SKIP() << "a folder that may be written takes a list made anew";
    chmod({"-R", "u+w", root_.path().string()});
    const fs::path db = root_.path() / "LonWorks" / "db";
    fs::copy_file(db / "WSHP Demo.sqlite", db / "WSHP Demo copy.sqlite");
    ASSERT_EQ(director({"set", kDemoDevice, kSetpoint, "75"}).exitCode, 0);
    std::ofstream(db / "networks.sqlite", std::ios::trunc).close();
    // What the folder holds, by name and size; the empty side files a
    // reading connection opens on a full disk hold nothing.
    const auto held = [&] {
        std::set<std::string> files;
        for (const auto& entry : fs::directory_iterator(db)) {
            const auto name = entry.path().filename().string();
            const auto size = fs::file_size(entry.path());
            if (size > 0 || !(name.ends_with("-wal") || name.ends_with("-shm")))
                files.insert(name + " " + std::to_string(size));
        }
        return files;
    };
    const std::set<std::string> planted = held();
    makeUnwritable();

    const std::string leftOut = "director: Left out of the list of networks made anew: \"" +
                                (db / "WSHP Demo copy.sqlite").string() +
                                "\" names the network \"WSHP Demo\" too, which is listed from \"" +
                                (db / "WSHP Demo.sqlite").string() + "\"\n";
    auto shown = runDirector({"show", kDemoDevice, kSetpoint});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, "nviSetpoint\tSNVT_temp_p#US\t75.00\n");
    EXPECT_EQ(shown.err, leftOut);
    auto listed = runDirector({"networks"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out.rfind("network WSHP Demo\n", 0), 0u) << listed.out;
    auto set = runDirector({"set", kDemoDevice, kSetpoint, "76"});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.err.find(GetParam().refusal), std::string::npos) << set.err;

    EXPECT_EQ(held(), planted);
}

// The window reads the device and shows it; its images go to a folder that
// may be written (a full disk has no room for them, so not there).
TEST_P(UnwritablePlatform, ConfigureShowsTheDevice) {
    if (GetParam().condition == Condition::DiskFull)
        GTEST_SKIP() << "the images need room";
    const fs::path shots = root_.path().string() + "-shots";
    fs::create_directory(shots);
    chmod({"a+rwx", shots.string()});
    auto result = runDirector({"configure", "WSHP Demo", kDemoDevice, "--screenshot", shots.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::exists(shots / "tab-0.png")) << result.out;
    fs::remove_all(shots);
}

TEST_P(UnwritablePlatform, AChangeIsRefusedWithTheFileAndTheReason) {
    const auto database = root_.path() / "LonWorks" / "db" / "WSHP Demo.sqlite";
    auto set = runDirector({"set", kDemoDevice, kSetpoint, "70"});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.err.find("\"" + database.string() + "\" " + GetParam().refusal), std::string::npos)
        << set.err;

    const auto hive = root_.path() / "registry.sqlite";
    auto deregister = run({test_support::pluginProgram(), "/deregplugin", "/deregmode:-1"});
    EXPECT_EQ(deregister.exitCode, 1);
    EXPECT_NE(deregister.err.find(hive.string() + " " + GetParam().refusal), std::string::npos)
        << deregister.err;

    TearDown();
    EXPECT_EQ(director({"show", kDemoDevice, kSetpoint}).out, before_);
    EXPECT_NE(director({"plugins"}).out.find("Orvane VANTORX_WSHP TQ5M Plug-In\n"), std::string::npos);
}

// The network database as a copy taken while a program had it open leaves
// it: the latest write, which the director acknowledged, still in its log
// (-wal) and no shared-memory file beside it.
class WriteLeftInTheLog : public UnwritablePlatform {
  protected:
    void SetUp() override {
        UnwritablePlatform::SetUp();
        if (IsSkipped())
            return;
        TearDown(); // writable again for the write
        const fs::path wal = database_.string() + "-wal";
        const fs::path kept = root_.path().string() + "-kept";
        {
            // A connection left open keeps the director's write in the log
            // when it ends.
            sqlite3* reader = nullptr;
            ASSERT_EQ(sqlite3_open_v2(database_.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM meta", nullptr, nullptr, nullptr),
                      SQLITE_OK);
            const auto set = director({"set", kDemoDevice, kFanHours, "4321"});
            ASSERT_EQ(set.exitCode, 0) << set.err;
            fs::create_directory(kept);
            fs::copy_file(database_, kept / "db");
            fs::copy_file(wal, kept / "wal");
            sharedMemory_ = test_support::fileBytes(database_.string() + "-shm");
            sqlite3_close(reader);
        }
        // Closing wrote the log back; the copy has the file from before the
        // write, and the write in its log.
        fs::copy_file(kept / "db", database_, fs::copy_options::overwrite_existing);
        fs::copy_file(kept / "wal", wal, fs::copy_options::overwrite_existing);
        fs::remove_all(kept);
        fs::remove(database_.string() + "-shm");
        ASSERT_GT(fs::file_size(wal), 0u);
        makeUnwritable();
    }

    static constexpr const char* kFanHours = "nviFanHours"; // seeded 1523
    // The shared-memory file as it was when the copy was taken.
    std::string sharedMemory_;
    const fs::path database_ = root_.path() / "LonWorks" / "db" / "WSHP Demo.sqlite";
};

TEST_P(WriteLeftInTheLog, IsReadNotTheValueFromBeforeIt) {
    const auto show = runDirector({"show", kDemoDevice, kFanHours});
    EXPECT_EQ(show.exitCode, 0) << show.err;
    EXPECT_EQ(show.out, "nviFanHours\tSNVT_count\t4321\n");
    const auto read = runDirector({"read", kDemoDevice});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_NE(read.out.find("nviFanHours\tValue=4321\n"), std::string::npos) << read.out;
}

// A log that cannot be read is named; the file alone would answer old values.
TEST_P(WriteLeftInTheLog, ThatCannotBeReadIsNamed) {
    if (GetParam().condition == Condition::DiskFull && geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    chmod({"a-r", database_.string() + "-wal"});
    const auto show = runDirector({"show", kDemoDevice, kFanHours});
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_EQ(show.out, "");
    EXPECT_NE(show.err.find("\"" + database_.string() + "-wal\", cannot be read"), std::string::npos)
        << show.err;
}

// A damaged log is read as SQLite reads it in a folder that may be
// written: frames that no longer match their header hold nothing, and the
// database file answers alone, with the value from before the write; so
// it is beside a shared-memory file taken with the copy, which may not be
// written either. A file at the log's name that is no log at all is named:
// SQLite would read it as an empty one, and it stands where changes were.
// Where the folder may be written, SQLite makes its shared-memory file and
// recovers the log by its own rules, that one too.
TEST_P(WriteLeftInTheLog, ThatIsDamagedIsReadAsInAWritableFolderAndNoLogIsNamed) {
    if (GetParam().condition == Condition::ReadOnlyFiles)
        GTEST_SKIP() << "a folder that can be written keeps the database's own recovery";
    constexpr std::size_t kHeaderSize = 32;
    constexpr std::size_t kFrameHeaderSize = 24;
    constexpr const char* kNotALog = "it does not begin with a log's header";
    struct Damage {
        const char* name;
        std::function<std::string(const std::string&)> make; // from the log as written
        const char* refusal;                                 // none: read as in a folder that may be written
    };
    const Damage damages[] = {
        {"random bytes",
         [](const std::string& log) {
             std::mt19937 bytes(37);
             std::string random(log.size(), '\0');
             for (char& c : random)
                 c = static_cast<char>(bytes());
             return random;
         },
         kNotALog},
        {"zeros", [](const std::string& log) { return std::string(log.size(), '\0'); }, kNotALog},
        {"zeros after its header",
         [&](const std::string& log) {
             return log.substr(0, kHeaderSize) + std::string(log.size() - kHeaderSize, '\0');
         },
         nullptr},
        {"first page changed",
         [&](const std::string& log) {
             const std::size_t at = kHeaderSize + kFrameHeaderSize + 100;
             return log.substr(0, at) + static_cast<char>(log[at] ^ 0x5a) + log.substr(at + 1);
         },
         nullptr},
        {"frame cut off",
         [&](const std::string& log) { return log.substr(0, kHeaderSize + kFrameHeaderSize + 100); },
         nullptr},
        {"header cut short", [](const std::string& log) { return log.substr(0, 20); }, nullptr},
    };
    const fs::path wal = database_.string() + "-wal";
    const std::string written = test_support::fileBytes(wal);
    ASSERT_GT(written.size(), kHeaderSize + kFrameHeaderSize + 512);
    const fs::path sharedMemory = database_.string() + "-shm";
    // A shared-memory file taken with the copy cannot be written in a
    // read-only folder either; on a full disk SQLite writes it.
    std::vector<bool> withSharedMemory = {false};
    if (GetParam().condition == Condition::ReadOnlyFolder)
        withSharedMemory.push_back(true);
    for (const bool withIt : withSharedMemory)
        for (const auto& damage : damages) {
            SCOPED_TRACE(std::string(damage.name) + (withIt ? ", with its shared-memory file" : ""));
            TearDown();
            std::ofstream(wal, std::ios::binary | std::ios::trunc) << damage.make(written);
            fs::remove(sharedMemory);
            if (withIt)
                std::ofstream(sharedMemory, std::ios::binary) << sharedMemory_;
            makeUnwritable();
            const auto show = runDirector({"show", kDemoDevice, kFanHours});
            const auto read = runDirector({"read", kDemoDevice});
            if (damage.refusal) {
                for (const auto* result : {&show, &read}) {
                    EXPECT_EQ(result->exitCode, 1);
                    EXPECT_EQ(result->out, "");
                    EXPECT_NE(result->err.find("\"" + database_.string() +
                                               "\" cannot be read: its latest changes, in \"" + wal.string() +
                                               "\", cannot be read: " + damage.refusal),
                              std::string::npos)
                        << result->err;
                }
                continue;
            }
            EXPECT_EQ(show.exitCode, 0) << show.err;
            EXPECT_EQ(show.out, "nviFanHours\tSNVT_count\t1523\n");
            EXPECT_EQ(read.exitCode, 0) << read.err;
            EXPECT_NE(read.out.find("nviFanHours\tValue=1523\n"), std::string::npos) << read.out;
            TearDown();
            EXPECT_EQ(director({"show", kDemoDevice, kFanHours}).out, show.out) << "where it may be written";
        }
}

INSTANTIATE_TEST_SUITE_P(Conditions, WriteLeftInTheLog, ::testing::ValuesIn(kCases), caseName<Case>);

INSTANTIATE_TEST_SUITE_P(Conditions, UnwritablePlatform, ::testing::ValuesIn(kCases), caseName<Case>);

} // namespace
