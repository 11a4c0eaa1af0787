// The plug-in's settings file beside the program, as a director that loads
// the plug-in's window meets it: a link at its name is never written
// through (a short file it names is not filled with the defaults, a dangling
// one creates nothing), and a pipe there does not hang the window's load.

#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsName = "VANTORX_WSHP_TQ5M.ini";
constexpr const char* kShortText = "ab\r\n";

class SettingsFileBesideTheDirector : public DirectorTest {
  protected:
    // The director in a folder of its own, so its settings file is this
    // test's: a hard link where the file system allows, else a copy.
    fs::path ownDirector() {
        const fs::path own = root_.path() / "bin" / "director";
        fs::create_directories(own.parent_path());
        std::error_code ec;
        fs::create_hard_link(test_support::builtProgram("tools/director/director"), own, ec);
        if (ec)
            fs::copy_file(test_support::builtProgram("tools/director/director"), own);
        return own;
    }
};

TEST_F(SettingsFileBesideTheDirector, ALinkOrPipeThereIsNeverWrittenThroughNorWaitedOn) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    const fs::path program = ownDirector();
    const fs::path settings = program.parent_path() / kSettingsName;
    const fs::path named = root_.path() / "elsewhere.ini";
    struct Case {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"link to a short file",
         [&] {
             std::ofstream(named, std::ios::binary) << kShortText;
             fs::create_symlink(named, settings);
         }},
        {"dangling link", [&] { fs::create_symlink(named, settings); }},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(settings);
        fs::remove(named);
        c.plant();
        const bool hadNamed = fs::exists(named);

        const auto run = test_support::runProgram({program.string(), "--root", root_.path().string(),
                                                   "configure", "WSHP Demo", kDemoDevice, "--screenshot",
                                                   (root_.path() / "shots").string()});

        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        // The window came up with the defaults: tabs 0 to 4.
        EXPECT_TRUE(fs::exists(root_.path() / "shots" / "tab-4.png"));
        EXPECT_FALSE(fs::exists(root_.path() / "shots" / "tab-5.png"));
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(settings)));
        EXPECT_EQ(fs::exists(named), hadNamed);
        if (hadNamed) {
            EXPECT_EQ(test_support::fileBytes(named), kShortText);
        }
        fs::remove_all(root_.path() / "shots");
    }
}

} // namespace
