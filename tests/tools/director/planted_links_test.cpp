// A symbolic link planted where one of the programs' files belongs (the
// registry hive, the list of networks, a network database or a file SQLite
// keeps beside one, the resource catalog, the log, an .XFB, a screenshot, the
// folder files are written in before they take their names) is
// refused with a message naming it, and the file it names stays exactly as
// it was: nothing is written through it, and a dangling link never makes the
// program create the file it names.

#include "platform/runtime/unfinished_name.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kKept = "what the linked file held\n";

class PlantedLinks : public DirectorTest {
  protected:
    // The plug-in program finds its platform folder through $LNS_ROOT, which
    // the second temporary folder took over.
    PlantedLinks() { setenv("LNS_ROOT", root_.path().c_str(), 1); }

    fs::path lonWorks() const { return root_.path() / "LonWorks"; }
    fs::path db(const std::string& name) const { return lonWorks() / "db" / name; }

    // Replaces `at` by a link to a copy of it outside the platform folder
    // (or to a small text file when nothing is there); returns the copy.
    fs::path linkAway(const fs::path& at) {
        const fs::path away = outside_.path() / ("linked-" + at.filename().string());
        if (fs::exists(at))
            fs::rename(at, away);
        else
            std::ofstream(away, std::ios::binary) << kKept;
        fs::create_symlink(away, at);
        return away;
    }

    // The demo network's database linked away and the list of networks
    // lost, so that it is made anew beside the link; returns the database.
    fs::path linkAwayTheDatabaseAndLoseTheList() {
        EXPECT_EQ(director({"seed-demo"}).exitCode, 0);
        const fs::path away = linkAway(db("WSHP Demo.sqlite"));
        std::ofstream(db("networks.sqlite"), std::ios::trunc).close();
        return away;
    }

    // Links the folder of unfinished files beside `target` to a folder
    // outside that holds a file named as an abandoned unfinished file of
    // `target` is; returns it.
    fs::path linkAwayFolderOfUnfinishedFiles(const fs::path& target) {
        const fs::path away = outside_.path() / "linked-unfinished";
        const fs::path left = away / platform::runtime::unfinishedFileName(target, "abc123");
        fs::create_directories(away);
        fs::create_directories(target.parent_path());
        std::ofstream(left, std::ios::binary) << kKept;
        fs::create_directory_symlink(away, target.parent_path() / ".being-written");
        return left;
    }

    test_support::TempRoot outside_;
};

TEST_F(PlantedLinks, NoProgramWritesThroughALinkWhereItsFileBelongs) {
    struct Case {
        const char* name;
        std::function<fs::path()> plant; // returns the file the link names
        std::vector<std::string> argv;   // the program's arguments, the program first
        std::string planted;             // the link, relative to the platform folder
        const char* said;                // what the message on stderr says of it
        bool logged = false;             // the message is in the log file instead
    };
    const std::string root = root_.path().string();
    const std::string xif = (fs::path(WSHP_SOURCE_DIR) / "demo" / "KorrinVTU_WSHP.XIF").string();
    const Case cases[] = {
        {"registry hive, registering the plug-in",
         [&] {
             EXPECT_EQ(director({"plugins"}).exitCode, 0);
             return linkAway(root_.path() / "registry.sqlite");
         },
         {test_support::pluginProgram(), "/regplugin"},
         "registry.sqlite",
         " is a symbolic link"},
        {"list of networks, seeding the demo",
         [&] {
             EXPECT_EQ(director({"networks"}).exitCode, 0);
             return linkAway(db("networks.sqlite"));
         },
         directorCommand({"seed-demo"}), "LonWorks/db/networks.sqlite", "\" is a symbolic link"},
        {"network database, setting a point",
         [&] {
             EXPECT_EQ(director({"seed-demo"}).exitCode, 0);
             return linkAway(db("WSHP Demo.sqlite"));
         },
         directorCommand({"set", kDemoDevice, "nviSetpoint", "70"}), "LonWorks/db/WSHP Demo.sqlite",
         "\" is a symbolic link"},
        {"network database beside a lost list, showing a point",
         [&] { return linkAwayTheDatabaseAndLoseTheList(); },
         directorCommand({"show", kDemoDevice, "nviSetpoint"}), "LonWorks/db/WSHP Demo.sqlite",
         "\" is a symbolic link"},
        {"network database beside a lost list, seeding the demo",
         [&] { return linkAwayTheDatabaseAndLoseTheList(); }, directorCommand({"seed-demo"}),
         "LonWorks/db/WSHP Demo.sqlite", "\" is a symbolic link"},
        {"folder of unfinished files of the databases, seeding the demo",
         [&] { return linkAwayFolderOfUnfinishedFiles(db("WSHP Demo.sqlite")); },
         directorCommand({"seed-demo"}), "LonWorks/db/.being-written", "\" is a symbolic link, not a folder"},
        {"folder of unfinished files of the converter, seeding the demo",
         [&] { return linkAwayFolderOfUnfinishedFiles(lonWorks() / "bin" / "XIF32BIN"); },
         directorCommand({"seed-demo"}), "LonWorks/bin/.being-written",
         "\" is a symbolic link, not a folder"},
        {"log of a network database, setting a point",
         [&] {
             EXPECT_EQ(director({"seed-demo"}).exitCode, 0);
             return linkAway(db("WSHP Demo.sqlite-wal"));
         },
         directorCommand({"set", kDemoDevice, "nviSetpoint", "70"}), "LonWorks/db/WSHP Demo.sqlite-wal",
         "\" is a symbolic link"},
        {"shared memory of the list of networks, listing them",
         [&] {
             EXPECT_EQ(director({"seed-demo"}).exitCode, 0);
             return linkAway(db("networks.sqlite-shm"));
         },
         directorCommand({"networks"}), "LonWorks/db/networks.sqlite-shm", "\" is a symbolic link"},
        {"log file, registering commands",
         [&] {
             EXPECT_EQ(director({"seed-demo"}).exitCode, 0);
             return linkAway(root_.path() / "wshp-plugin.log");
         },
         directorCommand({"send", "--batch", "--answer", "No", "WSHP Demo", "50", "7", kDemoDevice}),
         "wshp-plugin.log", "\": it is a symbolic link"},
        {"resource catalog, registering commands",
         [&] {
             EXPECT_EQ(director({"seed-demo"}).exitCode, 0);
             return linkAway(lonWorks() / "types" / "resource_catalog.txt");
         },
         directorCommand({"send", "--batch", "--answer", "No", "WSHP Demo", "50", "7", kDemoDevice}),
         "LonWorks/types/resource_catalog.txt", "\": it is a symbolic link", true},
        {"tab image, configuring with --screenshot",
         [&] {
             EXPECT_EQ(director({"seed-demo"}).exitCode, 0);
             fs::create_directories(root_.path() / "shots");
             return linkAway(root_.path() / "shots" / "tab-0.png");
         },
         directorCommand({"configure", "WSHP Demo", kDemoDevice, "--screenshot", root + "/shots"}),
         "shots/tab-0.png", "\": it is a symbolic link"},
        {"XFB written by the converter",
         [&] { return linkAway(root_.path() / "out.xfb"); },
         {test_support::builtProgram("tools/xif32bin/xif32bin").string(), xif, root + "/out.xfb"},
         "out.xfb",
         "\": it is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_.path());
        fs::create_directories(root_.path());
        const fs::path linked = c.plant();
        const std::string before = test_support::fileBytes(linked);
        ASSERT_FALSE(before.empty());

        const auto result = test_support::runProgram(c.argv);

        const fs::path planted = root_.path() / c.planted;
        EXPECT_TRUE(fs::is_symlink(planted));
        EXPECT_EQ(test_support::fileBytes(linked), before);
        const std::string said =
            c.logged ? test_support::fileBytes(root_.path() / "wshp-plugin.log") : result.err;
        EXPECT_NE(said.find(planted.string() + c.said), std::string::npos) << said;
        // The log keeps going on without its file; every other refusal fails
        // the command.
        if (c.planted != "wshp-plugin.log") {
            EXPECT_EQ(result.exitCode, 1) << result.out << result.err;
        } else {
            EXPECT_EQ(result.exitCode, 0) << result.err;
        }
    }
}

TEST_F(PlantedLinks, ADanglingLinkIsNeverFollowedToCreateTheFileItNames) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string planted;
    } cases[] = {
        {"registry hive", {"plugins"}, "registry.sqlite"},
        {"list of networks", {"networks"}, "LonWorks/db/networks.sqlite"},
        {"log file", {"send", "--batch", "WSHP Demo", "50", "7", kDemoDevice}, "wshp-plugin.log"},
        {"window image",
         {"configure", "WSHP Demo", kDemoDevice, "--screenshot", (root_.path() / "shots").string()},
         "shots/window.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_.path());
        fs::create_directories(root_.path());
        if (c.planted != "registry.sqlite") {
            ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
        }
        const fs::path planted = root_.path() / c.planted;
        const fs::path named = outside_.path() / ("created-" + planted.filename().string());
        fs::remove(planted);
        fs::create_directories(planted.parent_path());
        fs::create_symlink(named, planted);

        const auto result = director(c.args);

        EXPECT_FALSE(fs::exists(named)) << result.err;
        EXPECT_TRUE(fs::is_symlink(planted));
        if (c.planted != "wshp-plugin.log") {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_NE(result.err.find(planted.string()), std::string::npos) << result.err;
        }
    }
}

} // namespace
