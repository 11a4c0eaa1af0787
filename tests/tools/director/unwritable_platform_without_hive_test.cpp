// A platform folder that may not be written and has no registry hive yet (a
// read-only folder, empty or holding networks; a full disk): a read of the
// registry answers as a new hive would, with no plug-ins, and a change is
// refused naming the hive and the reason. Once the folder may be written, the
// hive is made as ever.
//
// As in the other unwritable tests, root runs the programs as nobody, and a
// file size limit of 0 stands for a full disk.

#include "tests/tools/director/director_fixture.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSetpriv = "/usr/bin/setpriv";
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
        if (readOnly && geteuid() == 0 && !fs::exists(kSetpriv))
            GTEST_SKIP() << "running as root without setpriv";
        if (!readOnly && !fs::exists(kPrlimit))
            GTEST_SKIP() << "no prlimit";
        if (readOnly && geteuid() == 0 &&
            test_support::runProgram({kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups",
                                      "/usr/bin/test", "-x",
                                      test_support::builtProgram("tools/director/director").string()})
                    .exitCode != 0)
            GTEST_SKIP() << "the built programs cannot be run by an unprivileged user from here";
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
        std::vector<std::string> prefix;
        if (GetParam().condition == Condition::DiskFull)
            prefix = {kPrlimit, "--fsize=0", "--"};
        else if (geteuid() == 0)
            prefix = {kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
        argv.insert(argv.begin(), prefix.begin(), prefix.end());
        return test_support::runProgramThroughPipes(argv);
    }

    static void chmod(std::vector<std::string> args) {
        args.insert(args.begin(), "/bin/chmod");
        ASSERT_EQ(test_support::runProgram(args).exitCode, 0);
    }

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
