// A platform folder that may not be written and has no registry hive yet (a
// read-only folder, empty or holding networks; a full disk): a read of the
// registry answers as a new hive would, with no plug-ins, and a change is
// refused naming the hive and the reason. Once the folder may be written, the
// hive is made as ever.
//
// As in the other unwritable tests, root runs the programs as nobody, and a
// file size limit of 0 stands for a full disk.

#include "tests/tools/director/director_fixture.h"
#include "tests/tools/director/unprivileged_user.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrlimit = "/usr/bin/prlimit";
constexpr const char* kNoPlugIns = "no plug-ins registered\n";

enum class Condition { ReadOnlyFolder, ReadOnlyEmptyFolder, DiskFull };

struct Case {
    Condition condition;
    const char* name;
    const char* refusal; // what a refused change says after the hive's name
};

const Case kCases[] = {
    {Condition::ReadOnlyFolder, "read-only folder", " cannot be written: it is read-only"},
    {Condition::ReadOnlyEmptyFolder, "read-only empty folder", " cannot be written: it is read-only"},
    {Condition::DiskFull, "disk full", " cannot be written: the disk is full"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class UnwritablePlatformWithoutHive : public DirectorTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        const bool readOnly = GetParam().condition != Condition::DiskFull;
        if (!readOnly && !fs::exists(kPrlimit))
            GTEST_SKIP() << "no prlimit";
        if (const auto why = unprivileged::whyNobodyCannotRun(); readOnly && !why.empty())
            GTEST_SKIP() << why;
        if (GetParam().condition != Condition::ReadOnlyEmptyFolder) {
            ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
        }
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            fs::remove(hive_.string() + suffix);
        switch (GetParam().condition) {
        case Condition::ReadOnlyFolder:
        case Condition::ReadOnlyEmptyFolder:
            chmod({"-R", "a+rX,a-w", root_.path().string()});
            break;
        case Condition::DiskFull:
            // A write past the limit fails with EFBIG instead of ending the
            // program; an ignored signal stays ignored in the child.
            std::signal(SIGXFSZ, SIG_IGN);
            break;
        }
    }

    void TearDown() override { chmod({"-R", "u+w", root_.path().string()}); }

    test_support::ProgramOutput run(std::vector<std::string> argv) {
        if (GetParam().condition != Condition::DiskFull)
            return test_support::runProgramThroughPipes(unprivileged::asNobody(std::move(argv)));
        argv.insert(argv.begin(), {kPrlimit, "--fsize=0", "--"});
        return test_support::runProgramThroughPipes(argv);
    }

    static void chmod(std::vector<std::string> args) { ASSERT_TRUE(unprivileged::chmod(std::move(args))); }

    const fs::path hive_ = root_.path() / "registry.sqlite";
};

TEST_P(UnwritablePlatformWithoutHive, AReadFindsNoPlugInsAndAChangeIsRefusedNamingTheHive) {
    const auto plugins = run(directorCommand({"plugins"}));
    EXPECT_EQ(plugins.exitCode, 0) << plugins.err;
    EXPECT_EQ(plugins.out, kNoPlugIns);

    const auto registration = run({test_support::pluginProgram(), "/regplugin"});
    EXPECT_EQ(registration.exitCode, 1) << registration.out;
    EXPECT_NE(registration.err.find("The registry hive " + hive_.string() + GetParam().refusal),
              std::string::npos)
        << registration.err;
    EXPECT_EQ(run(directorCommand({"plugins"})).out, kNoPlugIns);

    // The folder writable again, the hive is made and takes the plug-in.
    TearDown();
    registerPlugin();
    EXPECT_NE(director({"plugins"}).out.find("Orvane VANTORX_WSHP TQ5M Plug-In\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Conditions, UnwritablePlatformWithoutHive, ::testing::ValuesIn(kCases),
                         caseName<Case>);

} // namespace
