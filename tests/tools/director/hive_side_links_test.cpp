// A symbolic link planted at one of the files SQLite keeps beside the
// registry hive (its journal, its log, its shared memory) is refused by every
// use of the hive, a read or a change, with a message naming the link; the
// file it names stays as it was, a dangling one is never created, and the
// hive itself loses nothing.

#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlugIn = "Orvane VANTORX_WSHP TQ5M Plug-In\n";

class HiveSideFileLinks : public DirectorTest {
  protected:
    // The plug-in program finds its platform folder through $LNS_ROOT.
    HiveSideFileLinks() { setenv("LNS_ROOT", root_.path().c_str(), 1); }

    test_support::TempRoot outside_;
};

TEST_F(HiveSideFileLinks, AreNamedByEveryUseOfTheHiveAndNothingIsWrittenThroughThem) {
    struct Case {
        const char* suffix;
        const char* held; // what the named file holds; nullptr: it does not exist
    };
    const Case cases[] = {
        {"-journal", "a journal of something else\n"},
        {"-wal", "a log of something else\n"},
        {"-shm", "shared memory of something else\n"},
        {"-journal", nullptr},
        {"-wal", nullptr},
    };
    const fs::path hive = root_.path() / "registry.sqlite";
    for (const auto& c : cases) {
        const fs::path link = hive.string() + c.suffix;
        SCOPED_TRACE(link.filename().string() + (c.held ? " to a file" : " dangling"));
        fs::remove_all(root_.path());
        fs::create_directories(root_.path());
        ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
        registerPlugin();
        ASSERT_NE(director({"plugins"}).out.find(kPlugIn), std::string::npos);

        const fs::path named = outside_.path() / ("named" + std::string(c.suffix));
        fs::remove(named);
        if (c.held)
            std::ofstream(named, std::ios::binary) << c.held;
        fs::create_symlink(named, link);

        const std::string said = " is not opened: \"" + link.string() +
                                 "\" is a symbolic link, not a regular file: nothing is written through it";
        const auto read = director({"plugins"});
        EXPECT_EQ(read.exitCode, 1) << read.out;
        EXPECT_NE(read.err.find("The registry hive " + hive.string() + said), std::string::npos) << read.err;
        const auto change =
            test_support::runProgram({test_support::pluginProgram(), "/deregplugin", "/deregmode:-1"});
        EXPECT_EQ(change.exitCode, 1) << change.out;
        EXPECT_NE(change.err.find("The registry hive " + hive.string() + said), std::string::npos)
            << change.err;

        EXPECT_TRUE(fs::is_symlink(link));
        if (c.held) {
            EXPECT_EQ(test_support::fileBytes(named), c.held);
        } else {
            EXPECT_FALSE(fs::exists(named));
        }
        // Without the link the hive is as it was.
        fs::remove(link);
        EXPECT_NE(director({"plugins"}).out.find(kPlugIn), std::string::npos);
    }
}

} // namespace
