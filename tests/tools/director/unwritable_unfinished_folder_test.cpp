// A folder of unfinished files the user may not write (what a seeding run
// by root and killed left in the user's own folder), or that is a file of
// the user's: a write that needs it is refused naming that folder and why,
// not only the file it was to become.
//
// Root writes whatever the mode bits say, so as root the programs run as
// nobody, over folders every user may write.

#include "platform/runtime/unfinished_name.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"
#include "tests/tools/director/unprivileged_user.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUnfinished = ".being-written";

class UnwritableUnfinishedFolder : public DirectorTest {
  protected:
    void SetUp() override {
        if (const auto why = unprivileged::whyNobodyCannotRun(); !why.empty())
            GTEST_SKIP() << why;
        ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
        fs::create_directories(out());
        for (const auto& folder : {root_.path(), out()})
            chmod({"-R", "a+rwX", folder.string()});
    }

    void TearDown() override {
        for (const auto& folder : {root_.path(), out()})
            if (fs::exists(folder))
                chmod({"-R", "u+w", folder.string()});
        fs::remove_all(out());
    }

    // The user's own folder, outside the platform folder.
    fs::path out() const { return root_.path().string() + "-out"; }
    fs::path lonWorks() const { return root_.path() / "LonWorks"; }

    // Runs a program as a user who may not write what root made.
    static test_support::ProgramOutput runAsUser(std::vector<std::string> argv) {
        return test_support::runProgramThroughPipes(unprivileged::asNobody(std::move(argv)));
    }

    static void chmod(std::vector<std::string> args) { ASSERT_TRUE(unprivileged::chmod(std::move(args))); }
};

TEST_F(UnwritableUnfinishedFolder, AWriteThatNeedsItIsRefusedNamingIt) {
    const fs::path db = lonWorks() / "db";
    const fs::path bin = lonWorks() / "bin";
    const std::string converter =
        test_support::fileBytes(test_support::builtProgram("tools/xif32bin/xif32bin"));
    const std::string xif = (fs::path(WSHP_SOURCE_DIR) / "demo" / "KorrinVTU_WSHP.XIF").string();
    auto mayNotBeWritten = [](const fs::path& folder) {
        return "the folder \"" + (folder / kUnfinished).string() + "\" may not be written: Permission denied";
    };
    struct Case {
        const char* name;
        fs::path folder;      // holds the folder of unfinished files
        bool aFileOfTheUsers; // in its place, else a folder the user may not write
        std::function<void()> prepare;
        std::vector<std::string> argv;
        std::string says;
        fs::path target; // the file that was to be written, as it stays
    };
    const Case cases[] = {
        {"bin, a cut converter written whole", bin, false,
         [&] { fs::resize_file(bin / "XIF32BIN", converter.size() / 2); }, directorCommand({"seed-demo"}),
         "Cannot write \"" + (bin / "XIF32BIN").string() + "\": " + mayNotBeWritten(bin), bin / "XIF32BIN"},
        {"the user's folder of a converted file",
         out() / "dl",
         false,
         [] {},
         {test_support::builtProgram("tools/xif32bin/xif32bin").string(), xif,
          (out() / "dl" / "my.XFB").string()},
         "Cannot write \"" + (out() / "dl" / "my.XFB").string() + "\": " + mayNotBeWritten(out() / "dl"),
         out() / "dl" / "my.XFB"},
        {"a file of the user's in its place",
         out() / "notes",
         true,
         [] {},
         {test_support::builtProgram("tools/xif32bin/xif32bin").string(), xif,
          (out() / "notes" / "my.XFB").string()},
         "Cannot write \"" + (out() / "notes" / "my.XFB").string() + "\": \"" +
             (out() / "notes" / kUnfinished).string() + "\" is not a folder",
         out() / "notes" / "my.XFB"},
        // Last: the network it leaves without its database would stop an
        // earlier row's seeding. The list, lost, is read from the folder and
        // kept in memory; the network's database is what needs the folder.
        {"db, a network created", db, false,
         [&] {
             std::ofstream(bin / "XIF32BIN", std::ios::binary | std::ios::trunc) << converter;
             fs::resize_file(db / "networks.sqlite", 0);
             fs::rename(db / "WSHP Demo.sqlite", out() / "WSHP Demo.sqlite");
         },
         directorCommand({"seed-demo"}),
         "\"" + (db / "WSHP Demo.sqlite").string() + "\" cannot be created: " + mayNotBeWritten(db),
         db / "WSHP Demo.sqlite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(c.folder);
        chmod({"a+rwx", c.folder.string()});
        const fs::path unfinished = c.folder / kUnfinished;
        if (c.aFileOfTheUsers) {
            std::ofstream(unfinished) << "the user's";
            chmod({"a+rw", unfinished.string()});
        } else {
            // Not empty, or any user might remove it: what the killed
            // seeding was writing is still there.
            fs::create_directory(unfinished);
            std::ofstream(unfinished / platform::runtime::unfinishedFileName(c.target, "k3Zq9A"))
                << "left by root";
            chmod({"a=rx", unfinished.string()});
        }
        c.prepare();
        const std::string before = test_support::fileBytes(c.target);

        const auto result = runAsUser(c.argv);
        EXPECT_EQ(result.exitCode, 1) << result.out;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_TRUE(test_support::fileBytes(c.target) == before);
        EXPECT_TRUE(c.aFileOfTheUsers ? fs::is_regular_file(unfinished) : fs::is_directory(unfinished));
    }
}

} // namespace
