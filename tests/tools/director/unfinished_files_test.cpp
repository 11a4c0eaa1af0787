// Files being written are made in a folder of their own, ".being-written",
// beside the file they become, under a name that carries the writers' mark.
// What a killed writer left there is removed by the next program that
// writes a file in that folder, once no process holds it: in the platform
// folder any such file, elsewhere only one of the file being written. A
// program that only reads removes nothing, and no file of the user's,
// whatever its name and wherever it lies, is ever taken for one.

#include "platform/runtime/unfinished_name.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUnfinished = ".being-written";
constexpr const char* kLeftContent = "left by a killed writer";

class UnfinishedFiles : public DirectorTest {
  protected:
    fs::path lonWorks() const { return root_.path() / "LonWorks"; }
    fs::path db() const { return lonWorks() / "db"; }
    fs::path bin() const { return lonWorks() / "bin"; }
    fs::path import() const { return lonWorks() / "import"; }
    fs::path types() const { return lonWorks() / "types" / "User" / "Korrin"; }
    fs::path shots() const { return root_.path() / "shots"; }
    // The user's own folders, outside the platform folder (whose name theirs
    // begins with).
    fs::path out() const { return root_.path().string() + "-out"; }

    void TearDown() override { fs::remove_all(out()); }

    // The file a writer of `target` made and left, ended by `unique`.
    static fs::path leftover(const fs::path& target, const char* unique) {
        return target.parent_path() / kUnfinished / platform::runtime::unfinishedFileName(target, unique);
    }

    static void write(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    // The files of `files` that are not there any more, or hold something else.
    static std::vector<std::string> missing(const std::map<fs::path, std::string>& files) {
        std::vector<std::string> gone;
        for (const auto& [file, content] : files)
            if (!fs::exists(fs::symlink_status(file)) || test_support::fileBytes(file) != content)
                gone.push_back(file.string());
        return gone;
    }

    static void runOk(const test_support::ProgramOutput& result) {
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }

    std::vector<std::string> screenshot(const fs::path& folder) const {
        return {"configure", "WSHP Demo", kDemoDevice, "--screenshot", folder.string()};
    }
    std::vector<std::string> screenshot() const { return screenshot(shots()); }

    // The converter run by hand: `xif` converted into `xfb`.
    static void convert(const fs::path& xif, const fs::path& xfb) {
        runOk(test_support::runProgram(
            {test_support::builtProgram("tools/xif32bin/xif32bin").string(), xif.string(), xfb.string()}));
    }
    static fs::path demoXif() { return fs::path(WSHP_SOURCE_DIR) / "demo" / "KorrinVTU_WSHP.XIF"; }
};

// A file an unfinished writer holds: made in `folder`'s folder of unfinished
// files and locked as a living writer locks it.
class LivingWriter {
  public:
    explicit LivingWriter(const fs::path& file) : file_(file) {
        fs::create_directories(file.parent_path());
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        EXPECT_GE(fd_, 0) << file;
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~LivingWriter() { end(); }
    LivingWriter(const LivingWriter&) = delete;
    LivingWriter& operator=(const LivingWriter&) = delete;

    // Killed: its file stays, held by nobody.
    void end() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    const fs::path& file() const { return file_; }

  private:
    fs::path file_;
    int fd_ = -1;
};

// Hidden files of every name a writer's temporary file ever had, beside the
// platform's files in each of its folders (and beside the images of a
// configuration): every command, the writing ones too, leaves them as they are.
TEST_F(UnfinishedFiles, TheUsersHiddenFilesOfAnyNameSurviveEveryCommand) {
    const std::map<fs::path, std::string> users = {
        {db() / ".WSHP Demo.sqlite.backup", "the user's backup"},
        {db() / ".WSHP Demo.sqlite.backup-wal", "its log"},
        {db() / ".notes.sqlite.README", "the user's notes"},
        {db() / ".networks.sqlite.old001", "an old list"},
        {db() / ".networks.sqlite.old001-journal", "its journal"},
        // What a creation of old left cannot be told from a user's file.
        {db() / ".WSHP Demo.sqlite.k3Zq9A", "a database of old"},
        {db() / ".WSHP Demo.sqlite.k3Zq9A-shm", "its index"},
        {bin() / ".XIF32BIN.abc123", "a converter of old"},
        {bin() / ".XIF32BIN.abc123-journal", "a journal"},
        {import() / ".KorrinVTU_WSHP.XIF.Q1w2E3", "an interface of old"},
        {import() / ".KorrinVTU_WSHP.XFB.zz9zz9", "a converted one of old"},
        {types() / ".KorrinVTU_WSHP.FPT.x1y2z3", "resources of old"},
        {root_.path() / ".registry.sqlite.a1b2c3", "a hive of old"},
        {root_.path() / ".registry.sqlite.a1b2c3-wal", "its log"},
        {shots() / ".tab-0.png.Tab0Xx", "an image of old"},
    };
    for (const auto& [file, content] : users)
        write(file, content);

    const std::vector<std::vector<std::string>> commands = {
        {"seed-demo"},         {"show", kDemoDevice, "nviSetpoint"},      {"networks"},
        {"read", kDemoDevice}, {"set", kDemoDevice, "nviSetpoint", "70"}, {"seed-demo"},
        screenshot(),
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        runOk(director(command));
        EXPECT_EQ(missing(users), std::vector<std::string>{});
    }
    // The commands did write in every folder.
    EXPECT_TRUE(fs::exists(import() / "KorrinVTU_WSHP.XFB"));
    EXPECT_TRUE(fs::exists(shots() / "tab-0.png"));
}

// Files a killed writer left among the unfinished files of each folder of
// the platform's, of whichever file there: a command that makes no file
// leaves them; the next that writes a file in their folder removes them, and
// only there. One a living writer holds is left until it is gone.
TEST_F(UnfinishedFiles, WhatAKilledWriterLeftIsRemovedByTheNextWriterInThatFolderOnly) {
    runOk(director({"seed-demo"}));
    struct Folder {
        const char* name;
        fs::path folder;
        std::vector<fs::path> left; // by a killed writer
        fs::path held;              // by a living one
        std::function<void()> writeThere;
    };
    const fs::path list = db() / "networks.sqlite";
    const fs::path database = db() / "WSHP Demo.sqlite";
    const fs::path databaseLeft = leftover(database, "k3Zq9A");
    auto side = [&](const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); };
    const std::vector<Folder> folders = {
        {"db",
         db(),
         {databaseLeft, side(databaseLeft, "-wal"), side(databaseLeft, "-shm"), leftover(list, "Xy12ab"),
          side(leftover(list, "Xy12ab"), "-journal"),
          // The journal of one whose file went first.
          side(leftover(database, "Q1w2E3"), "-journal")},
         leftover(database, "L1v1ng"),
         // A lost list is made anew: a database is built there.
         [&] {
             fs::resize_file(list, 0);
             runOk(director({"networks"}));
         }},
        {"bin",
         bin(),
         {leftover(bin() / "XIF32BIN", "Ab12Cd")},
         leftover(bin() / "XIF32BIN", "Hld001"),
         [&] {
             fs::remove(bin() / "XIF32BIN");
             runOk(director({"seed-demo"}));
         }},
        {"types",
         types(),
         {leftover(types() / "KorrinVTU_WSHP.FPT", "x1y2z3")},
         leftover(types() / "KorrinVTU_WSHP.FPT", "Hld002"),
         [&] {
             fs::remove(types() / "KorrinVTU_WSHP.FPT");
             runOk(director({"seed-demo"}));
         }},
        {"import",
         import(),
         // The converter writes the .XFB beside the .XIF, and takes what a
         // writer of the .XIF left there too.
         {leftover(import() / "KorrinVTU_WSHP.XIF", "Zx98Yw"),
          leftover(import() / "KorrinVTU_WSHP.XFB", "Mn45Op")},
         leftover(import() / "KorrinVTU_WSHP.XFB", "Hld003"),
         [&] { convert(import() / "KorrinVTU_WSHP.XIF", import() / "KorrinVTU_WSHP.XFB"); }},
    };
    std::map<std::string, std::map<fs::path, std::string>> left;
    std::vector<std::unique_ptr<LivingWriter>> living;
    for (const auto& folder : folders) {
        for (const auto& file : folder.left) {
            left[folder.name][file] = kLeftContent;
            write(file, kLeftContent);
        }
        living.push_back(std::make_unique<LivingWriter>(folder.held));
    }
    auto allLeft = [&] {
        std::map<fs::path, std::string> all;
        for (const auto& [name, files] : left)
            all.insert(files.begin(), files.end());
        for (const auto& writer : living)
            all[writer->file()] = "";
        return all;
    };

    for (const auto& command :
         std::vector<std::vector<std::string>>{{"show", kDemoDevice, "nviSetpoint"},
                                               {"read", kDemoDevice},
                                               {"networks"},
                                               {"set", kDemoDevice, "nviSetpoint", "71"},
                                               {"seed-demo"},
                                               screenshot()}) {
        SCOPED_TRACE(command.front());
        runOk(director(command));
        EXPECT_EQ(missing(allLeft()), std::vector<std::string>{});
    }

    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.name);
        folder.writeThere();
        for (const auto& [file, content] : left[folder.name])
            EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file;
        left.erase(folder.name);
        // The living writers' files, and what was left in the folders not yet written.
        EXPECT_EQ(missing(allLeft()), std::vector<std::string>{});
    }

    // The writers are gone: their files go with the next write there, and
    // the folders of unfinished files, empty, with them.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        SCOPED_TRACE(folders[i].name);
        living[i]->end();
        folders[i].writeThere();
        EXPECT_FALSE(fs::exists(fs::symlink_status(living[i]->file())));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folders[i].folder / kUnfinished)));
    }
    runOk(director({"show", kDemoDevice, "nviSetpoint"}));
}

// A seeding killed as a file it wrote was about to take its name leaves the
// new content among its folder's unfinished files: the commands that only
// read leave it, the next seeding writes the file there and removes it.
TEST_F(UnfinishedFiles, AFileASeedingKilledBeforeItsRenameLeftIsRemovedByTheNextSeeding) {
    struct Case {
        const char* file;
        fs::path folder;
        std::size_t atLeast; // bytes of the file left
    } cases[] = {
        {"XIF32BIN", bin(), 100000},
        {"KorrinVTU_WSHP.FPT", types(), 50},
        {"KorrinVTU_WSHP.XIF", import(), 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(lonWorks());
        std::vector<std::string> killed = {"/usr/bin/env",
                                           std::string("LD_PRELOAD=") + WSHP_KILL_BEFORE_RENAME,
                                           std::string("KILL_BEFORE_RENAME_TO=/") + c.file,
                                           // A sanitized program lets the library be loaded before it.
                                           "ASAN_OPTIONS=verify_asan_link_order=0"};
        for (auto& arg : directorCommand({"seed-demo"}))
            killed.push_back(std::move(arg));
        EXPECT_EQ(test_support::runProgram(killed).exitCode, -1);
        const auto left = [&] {
            std::vector<fs::path> files;
            std::error_code ec;
            for (fs::directory_iterator it(c.folder / kUnfinished, ec), end; !ec && it != end;
                 it.increment(ec))
                files.push_back(it->path());
            return files;
        };
        const auto leftBehind = left();
        ASSERT_EQ(leftBehind.size(), 1u);
        EXPECT_TRUE(platform::runtime::isUnfinishedFileNameOf(leftBehind.front().filename().string(),
                                                              c.folder / c.file))
            << leftBehind.front();
        EXPECT_GE(fs::file_size(leftBehind.front()), c.atLeast);
        EXPECT_FALSE(fs::exists(c.folder / c.file));

        for (const auto& command :
             std::vector<std::vector<std::string>>{{"networks"}, {"show", kDemoDevice}}) {
            director(command);
            EXPECT_EQ(left(), leftBehind) << command.front();
        }

        auto seed = director({"seed-demo"});
        EXPECT_EQ(seed.exitCode, 0) << seed.err;
        EXPECT_TRUE(fs::is_regular_file(c.folder / c.file));
        EXPECT_FALSE(fs::exists(fs::symlink_status(c.folder / kUnfinished)));
    }
}

// A folder of the user's named as ours, in the platform's folders and in
// the user's own: each writer there makes its file beside the user's and
// leaves every one of them, whatever its name (those of unfinished files of
// old among them: nothing tells them from a user's).
TEST_F(UnfinishedFiles, TheUsersFilesInAFolderNamedAsOursSurviveTheWriterThere) {
    runOk(director({"seed-demo"}));
    const std::string converter =
        test_support::fileBytes(test_support::builtProgram("tools/xif32bin/xif32bin"));
    struct Case {
        const char* name;
        fs::path folder;
        std::vector<std::string> users; // in its ".being-written"
        std::function<void()> writeThere;
        fs::path written;
    };
    const Case cases[] = {
        {"db, a lost list made anew",
         db(),
         {"notes.backup", "photo.sqlite", "photo.sqlite-journal", "WSHP Demo.sqlite.k3Zq9A",
          "networks.sqlite.Xy12ab-journal"},
         [&] {
             fs::resize_file(db() / "networks.sqlite", 0);
             runOk(director({"networks"}));
         },
         db() / "networks.sqlite"},
        {"bin, a cut converter written whole",
         bin(),
         {"notes.backup", "XIF32BIN.abc123"},
         [&] {
             fs::resize_file(bin() / "XIF32BIN", converter.size() / 2);
             runOk(director({"seed-demo"}));
             EXPECT_TRUE(test_support::fileBytes(bin() / "XIF32BIN") == converter);
         },
         bin() / "XIF32BIN"},
        {"the user's screenshot folder",
         out() / "shots",
         {"photo.sqlite", "tab-0.png.Tab0Xx"},
         [&] { runOk(director(screenshot(out() / "shots"))); },
         out() / "shots" / "tab-0.png"},
        {"the user's folder of a converted file",
         out() / "dl",
         {"thesis.backup", "my.XFB.Q1w2E3"},
         [&] { convert(demoXif(), out() / "dl" / "my.XFB"); },
         out() / "dl" / "my.XFB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<fs::path, std::string> users;
        for (const auto& name : c.users) {
            users[c.folder / kUnfinished / name] = "the user's " + name;
            write(c.folder / kUnfinished / name, "the user's " + name);
        }
        c.writeThere();
        EXPECT_TRUE(fs::is_regular_file(c.written));
        EXPECT_EQ(missing(users), std::vector<std::string>{});
    }
}

// Outside the platform folder a writer answers only for the file it
// writes: what a killed writer left of that file goes, what one left of
// another file there stays, as the platform's folders alone are ours. A
// folder reached through a link from the platform folder to elsewhere is
// elsewhere.
TEST_F(UnfinishedFiles, OutsideThePlatformFolderOnlyWhatWasLeftOfTheFileWrittenGoes) {
    runOk(director({"seed-demo"}));
    struct Case {
        const char* name;
        fs::path folder;
        const char* file;  // written there
        const char* other; // another file there
        bool othersGo;
        std::function<void()> writeThere;
    };
    const fs::path linked = root_.path() / "linked-shots";
    const Case cases[] = {
        {"the user's folder of a converted file", out() / "dl", "my.XFB", "other.XFB", false,
         [&] { convert(demoXif(), out() / "dl" / "my.XFB"); }},
        {"the user's screenshot folder", out() / "shots", "tab-0.png", "holiday.png", false,
         [&] { runOk(director(screenshot(out() / "shots"))); }},
        {"a screenshot folder linked from the platform folder to the user's", linked, "tab-0.png",
         "notes.png", false, [&] { runOk(director(screenshot(linked))); }},
        {"a screenshot folder in the platform folder", shots(), "tab-0.png", "window.bmp", true,
         [&] { runOk(director(screenshot())); }},
    };
    fs::create_directories(out() / "linked-away");
    fs::create_directory_symlink(out() / "linked-away", linked);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path ofTheFile = leftover(c.folder / c.file, "k3Zq9A");
        const fs::path journal = ofTheFile.string() + "-journal";
        const fs::path ofAnother = leftover(c.folder / c.other, "Ab12Cd");
        for (const auto& file : {ofTheFile, journal, ofAnother})
            write(file, kLeftContent);
        const LivingWriter living(leftover(c.folder / c.file, "L1v1ng"));

        c.writeThere();
        EXPECT_FALSE(fs::exists(ofTheFile));
        EXPECT_FALSE(fs::exists(journal));
        EXPECT_EQ(fs::exists(ofAnother), !c.othersGo);
        EXPECT_TRUE(fs::exists(living.file()));
    }
}

// In the user's own folders a folder named as ours may be the user's: an
// empty one is left as it is by the writer there, and one holding only the
// user's files too; only a folder the writer made itself, or one that held
// what a killed writer of that file left, goes once it is empty.
TEST_F(UnfinishedFiles, OutsideThePlatformFolderOnlyAFolderOfOursGoes) {
    runOk(director({"seed-demo"}));
    struct Case {
        const char* name;
        fs::path folder;
        const char* file; // written there
        std::function<void()> writeThere;
    };
    const Case cases[] = {
        {"the user's folder of a converted file", out() / "dl", "my.XFB",
         [&] { convert(demoXif(), out() / "dl" / "my.XFB"); }},
        {"the user's screenshot folder", out() / "shots", "tab-0.png",
         [&] { runOk(director(screenshot(out() / "shots"))); }},
    };
    enum class Before { None, UsersEmptyFolder, UsersFile, KilledWritersLeftover };
    struct State {
        const char* name;
        Before before;
        bool folderStays;
    } const states[] = {
        {"no folder: the writer makes it", Before::None, false},
        {"the user's empty folder", Before::UsersEmptyFolder, true},
        {"the user's file in it", Before::UsersFile, true},
        {"what a killed writer of the file left", Before::KilledWritersLeftover, false},
    };
    for (const auto& c : cases)
        for (const auto& state : states) {
            SCOPED_TRACE(std::string(c.name) + ", " + state.name);
            fs::remove_all(c.folder);
            fs::create_directories(c.folder);
            const fs::path unfinished = c.folder / kUnfinished;
            if (state.before == Before::UsersEmptyFolder)
                fs::create_directory(unfinished);
            if (state.before == Before::UsersFile)
                write(unfinished / "thesis.backup", "the user's");
            if (state.before == Before::KilledWritersLeftover)
                write(leftover(c.folder / c.file, "k3Zq9A"), kLeftContent);

            c.writeThere();
            EXPECT_TRUE(fs::is_regular_file(c.folder / c.file));
            EXPECT_EQ(fs::is_directory(unfinished), state.folderStays);
            if (state.before == Before::UsersFile) {
                EXPECT_EQ(test_support::fileBytes(unfinished / "thesis.backup"), "the user's");
            }
        }
}

} // namespace
