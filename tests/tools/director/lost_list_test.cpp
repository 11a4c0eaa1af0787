// The director after the list of networks was lost (left empty) beside
// databases that could be mistaken for a network's: a backup holding the
// same network, copies without the database the network was created in, a
// damaged database. No copy ever takes the network's place, every file left
// out of the list made anew is named with the reason, and a network whose
// own database is whole again is found by its name.

#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kLeftOut = "director: Left out of the list of networks made anew: ";

class LostList : public DirectorTest {
  protected:
    fs::path db(const std::string& name) const { return root_.path() / "LonWorks" / "db" / name; }

    static void overwrite(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // The list of networks as a lost one is left: empty, without side files.
    void loseTheList() const {
        for (const char* suffix : {"-wal", "-shm"})
            fs::remove(db("networks.sqlite").string() + suffix);
        overwrite(db("networks.sqlite"), "");
    }

    // The demo network with nviSetpoint at `value`.
    void setSetpoint(const std::string& value) const {
        ASSERT_EQ(director({"set", kDemoDevice, "nviSetpoint", value}).exitCode, 0);
    }

    static std::string setpointLine(const std::string& value) {
        return "nviSetpoint\tSNVT_temp_p#US\t" + value + "\n";
    }

    std::string log() const { return test_support::fileBytes(root_.path() / "wshp-plugin.log"); }

    // The network a database names, changed as a copy renamed by hand would be.
    static void nameNetwork(const fs::path& file, const std::string& name) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE meta SET value = ? WHERE key = 'network_name'", -1, &stmt,
                                     nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    // The fan hours of the demo device in the network `network`.
    test_support::ProgramOutput fanHours(const std::string& network) const {
        return director({"show", network + "/Subsystem 1/WSHP-1", "nviFanHours"});
    }
    static std::string fanHoursLine(const std::string& value) {
        return "nviFanHours\tSNVT_count\t" + value + "\n";
    }
    void expectFanHours(const std::string& network, const std::string& value) const {
        auto shown = fanHours(network);
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(shown.out, fanHoursLine(value));
    }
};

// A backup holding the demo network beside its own database, named to sort
// before it or after it: the network's own database is listed, the backup
// named as left out, and reads and writes reach the newest values.
TEST_F(LostList, ABackupBesideTheNetworksDatabaseNeverTakesItsPlace) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    setSetpoint("70");
    const std::string old = test_support::fileBytes(db("WSHP Demo.sqlite"));
    setSetpoint("75");
    const fs::path own = db("WSHP Demo.sqlite");
    struct Case {
        const char* backup;
        const char* set;   // after the list was made anew
        const char* shown; // then
    } cases[] = {
        {"WSHP Demo copy.sqlite", "72", "72.00"},
        {"WSHP Demo-old.sqlite", "73", "73.00"},
        {"A copy.sqlite", "70", "70.00"},
        {"backup.sqlite", "75", "75.00"}, // sorts after the network's own
    };
    std::string current = "75.00";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backup);
        const fs::path backup = db(c.backup);
        overwrite(backup, old);
        loseTheList();

        auto shown = director({"show", kDemoDevice, "nviSetpoint"});
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(shown.out, setpointLine(current));
        const std::string said = "\"" + backup.string() +
                                 "\" names the network \"WSHP Demo\" too, which is listed from \"" +
                                 own.string() + "\"";
        EXPECT_EQ(shown.err, kLeftOut + said + "\n");
        EXPECT_NE(log().find(said), std::string::npos);

        auto set = director({"set", kDemoDevice, "nviSetpoint", c.set});
        EXPECT_EQ(set.exitCode, 0) << set.err;
        EXPECT_EQ(director({"show", kDemoDevice, "nviSetpoint"}).out, setpointLine(c.shown));
        current = c.shown;
        // Compared whole, not printed: a database's bytes say nothing.
        EXPECT_TRUE(test_support::fileBytes(backup) == old) << "the backup was written";
        fs::remove(backup);
    }
}

// Copies of one network without the database it was created in: none is
// listed, each is named with the others, and asking for the network names
// them.
TEST_F(LostList, CopiesWithoutTheNetworksOwnDatabaseAreNamedNotListed) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    const fs::path copy = db("WSHP Demo copy.sqlite");
    const fs::path older = db("WSHP Demo-old.sqlite");
    fs::copy_file(db("WSHP Demo.sqlite"), older);
    fs::rename(db("WSHP Demo.sqlite"), copy);
    loseTheList();

    auto listed = director({"networks"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, "No networks.\n");
    const std::string copySaid = "\"" + copy.string() + "\" names the network \"WSHP Demo\", as \"" +
                                 older.string() + "\" does; none of them is listed";
    const std::string olderSaid = "\"" + older.string() + "\" names the network \"WSHP Demo\", as \"" +
                                  copy.string() + "\" does; none of them is listed";
    EXPECT_EQ(listed.err, kLeftOut + copySaid + "\n" + kLeftOut + olderSaid + "\n");
    EXPECT_NE(log().find(copySaid), std::string::npos);
    EXPECT_NE(log().find(olderSaid), std::string::npos);

    // Asked for by its name, it is refused naming both.
    auto shown = director({"show", kDemoDevice, "nviSetpoint"});
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_EQ(shown.err, "director: " + copySaid + " (error -2147203300, LcaObjectServer)\n");
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(older));
}

// A damaged database beside a lost list is named with the reason, by the
// command that makes the list anew and by every command that asks for its
// network (the plug-in's open too); once it is whole again, the network is
// found by its name and listed again.
TEST_F(LostList, ADamagedDatabaseIsNamedAndFoundAgainOnceRepaired) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    registerPlugin();
    setSetpoint("75");
    const fs::path own = db("WSHP Demo.sqlite");
    const std::string kept = test_support::fileBytes(own);
    overwrite(own, std::string(4096, 'x'));
    loseTheList();
    const std::string damaged = "The network database \"" + own.string() + "\" is damaged or not a database";

    auto listed = director({"networks"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, "No networks.\n");
    EXPECT_EQ(listed.err, kLeftOut + damaged + "\n");
    EXPECT_NE(log().find(damaged), std::string::npos);

    auto shown = director({"show", kDemoDevice, "nviSetpoint"});
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_EQ(shown.err, "director: " + damaged + " (error -2147203300, LcaObjectServer)\n");

    const std::vector<std::string> configure = {"send", "--batch", "WSHP Demo", "13", "7", kDemoDevice};
    auto sent = director(configure);
    EXPECT_EQ(sent.exitCode, 1);
    EXPECT_EQ(sent.err, "director: Cannot open the network WSHP Demo: " + damaged +
                            " (error 20006, Orvane VANTORX_WSHP TQ5M Plug-In)\n");

    // No second database is made beside the damaged one, which may be meant.
    auto seeded = director({"seed-demo"});
    EXPECT_EQ(seeded.exitCode, 1);
    EXPECT_EQ(seeded.err, "director: A network named \"WSHP Demo\" is not created beside \"" + own.string() +
                              "\", which may be its database but cannot be read: " + damaged +
                              " (error -2147203300, LcaObjectServer)\n");
    EXPECT_FALSE(fs::exists(db("WSHP Demo (1).sqlite")));

    overwrite(own, kept);
    shown = director({"show", kDemoDevice, "nviSetpoint"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, setpointLine("75.00"));
    EXPECT_EQ(shown.err, "");
    listed = director({"networks"});
    EXPECT_EQ(listed.out.rfind("network WSHP Demo\n", 0), 0u) << listed.out;
    sent = director(configure);
    EXPECT_EQ(sent.exitCode, 0) << sent.err;
    EXPECT_NE(sent.out.find("command 13 on " + std::string(kDemoDevice) + " done"), std::string::npos)
        << sent.out;
}

// The network's own database cannot be read while its backup lies beside
// it: the backup is named and never listed, so no command reads old values
// from it or writes into it; once the own database can be read again, it
// answers, and the backup is as it was.
TEST_F(LostList, ABackupNeverAnswersForAnOwnDatabaseThatCannotBeRead) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    const fs::path own = db("WSHP Demo.sqlite");
    const fs::path backup = db("WSHP Demo copy.sqlite");
    ASSERT_EQ(director({"set", kDemoDevice, "nviFanHours", "1500"}).exitCode, 0);
    fs::copy_file(own, backup);
    const std::string backedUp = test_support::fileBytes(backup);
    ASSERT_EQ(director({"set", kDemoDevice, "nviFanHours", "1600"}).exitCode, 0);
    const std::string kept = test_support::fileBytes(own);
    const fs::path wal = own.string() + "-wal";
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> repair;
        std::string says; // why the own database cannot be read
    } cases[] = {
        {"damaged", [&] { overwrite(own, std::string(4096, 'x')); }, [&] { overwrite(own, kept); },
         "The network database \"" + own.string() + "\" is damaged or not a database"},
        {"a link at its log", [&] { fs::create_symlink(root_.path() / "elsewhere", wal); },
         [&] { fs::remove(wal); },
         "The network database \"" + own.string() + "\" is not opened: \"" + wal.string() +
             "\" is a symbolic link, not a regular file: nothing is written through it"},
    };
    const std::string backupSaid =
        kLeftOut +
        ("\"" + backup.string() + "\" names the network \"WSHP Demo\", " + "whose own database \"" +
         own.string() + "\" cannot be read; no other file is listed in its place");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        loseTheList();

        auto listed = director({"networks"});
        EXPECT_EQ(listed.exitCode, 0) << listed.err;
        EXPECT_EQ(listed.out, "No networks.\n");
        EXPECT_EQ(listed.err, backupSaid + "\n" + kLeftOut + c.says + "\n");
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"show", kDemoDevice, "nviFanHours"}, {"set", kDemoDevice, "nviFanHours", "1700"}}) {
            auto refused = director(args);
            EXPECT_EQ(refused.exitCode, 1) << args.front();
            EXPECT_EQ(refused.out, "") << args.front();
            EXPECT_EQ(refused.err, "director: " + c.says + " (error -2147203300, LcaObjectServer)\n")
                << args.front();
        }

        c.repair();
        expectFanHours("WSHP Demo", "1600");
        EXPECT_TRUE(test_support::fileBytes(backup) == backedUp) << "the backup was written";
    }
}

// Two databases whose networks' names differ only in letter case are one
// network's to the list: neither answers for it, whichever name is asked
// for first, and both are named.
TEST_F(LostList, NetworksWhoseNamesDifferInLetterCaseAreRefusedInEveryOrder) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    const fs::path upper = db("WSHP Demo.sqlite");
    const fs::path lower = db("wshp demo.sqlite");
    fs::copy_file(upper, lower); // fan hours 1523, as seeded
    nameNetwork(lower, "wshp demo");
    ASSERT_EQ(director({"set", kDemoDevice, "nviFanHours", "1600"}).exitCode, 0);
    const std::string said = "\"" + upper.string() + "\" names the network \"WSHP Demo\", as \"" +
                             lower.string() + "\" does; none of them is listed";
    for (const auto& order : {std::vector<std::string>{"wshp demo", "WSHP Demo"},
                              std::vector<std::string>{"WSHP Demo", "wshp demo"}}) {
        SCOPED_TRACE(order.front() + " first");
        loseTheList();
        for (const auto& network : order) {
            auto shown = fanHours(network);
            EXPECT_EQ(shown.exitCode, 1) << network << ": " << shown.out;
            EXPECT_EQ(shown.out, "") << network;
            EXPECT_NE(shown.err.find(said + " (error -2147203300"), std::string::npos) << shown.err;
        }
    }
}

// A network whose name has characters its file name replaces lies in
// "Plant _1.sqlite" for "Plant #1": the list made anew beside a copy of it
// takes it from there, names the copy, and its values are its own.
TEST_F(LostList, ANetworkWhoseFileNameDiffersFromItsNameIsListedFromItsOwnFile) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    const fs::path own = db("Plant _1.sqlite");
    const fs::path copy = db("Plant _1 copy.sqlite");
    fs::copy_file(db("WSHP Demo.sqlite"), own);
    nameNetwork(own, "Plant #1");
    fs::copy_file(own, copy); // fan hours 1523, as seeded
    loseTheList();
    ASSERT_EQ(director({"set", "Plant #1/Subsystem 1/WSHP-1", "nviFanHours", "1777"}).exitCode, 0);
    const std::string copied = test_support::fileBytes(copy);
    loseTheList();

    auto listed = director({"networks"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find("network Plant #1\n"), std::string::npos) << listed.out;
    EXPECT_EQ(listed.err,
              kLeftOut + ("\"" + copy.string() + "\" names the network \"Plant #1\" too, which is " +
                          "listed from \"" + own.string() + "\"\n"));
    expectFanHours("Plant #1", "1777");
    EXPECT_TRUE(test_support::fileBytes(copy) == copied) << "the copy was written";
}

// A folder of unfinished files that cannot be made in db/ (a file of the
// user's at its name) keeps a lost list from being written, not from being
// read: it is read from the databases and kept in memory, and the user's
// file stays as it is.
TEST_F(LostList, IsReadWhereItsFolderOfUnfinishedFilesCannotBeMade) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    ASSERT_EQ(director({"set", kDemoDevice, "nviFanHours", "1600"}).exitCode, 0);
    const fs::path users = db(".being-written");
    overwrite(users, "the user's notes");
    loseTheList();
    for (int run = 0; run < 2; ++run) {
        expectFanHours("WSHP Demo", "1600");
        auto listed = director({"networks"});
        EXPECT_EQ(listed.exitCode, 0) << listed.err;
        EXPECT_EQ(listed.out.rfind("network WSHP Demo\n", 0), 0u) << listed.out;
    }
    EXPECT_EQ(test_support::fileBytes(users), "the user's notes");
    EXPECT_EQ(fs::file_size(db("networks.sqlite")), 0u);
}

// What lies at the name the demo network's creation gives its database,
// with the list lost and the network's own database gone: a database of
// another program's is refused naming it, one of another network's is left
// as it is beside the new one, and only a database of this program's own
// format that names no network (what an interrupted creation of old left)
// gives its name back.
TEST_F(LostList, ACreationTakesNothingAtItsNameButWhatItsOwnFormatProvesLeftOver) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    const fs::path own = db("WSHP Demo.sqlite");
    const fs::path built = root_.path() / "built.sqlite";
    fs::rename(own, built);
    const auto runSql = [](const fs::path& file, const char* sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(handle);
    };
    struct Case {
        const char* name;
        std::function<void()> plant;
        int exitCode;
        std::string says;   // on stderr
        bool plantedStays;  // byte for byte
        const char* madeAt; // the demo network's new database, or nullptr
    } const cases[] = {
        {"another program's database",
         [&] { runSql(own, "CREATE TABLE notes(text); INSERT INTO notes VALUES('the user''s')"); }, 1,
         "director: A network named \"WSHP Demo\" is not created beside \"" + own.string() +
             "\", which may be its database but cannot be read: The network database \"" + own.string() +
             "\" is not a network database of this program",
         true, nullptr},
        {"another network's database",
         [&] {
             fs::copy_file(built, own);
             nameNetwork(own, "Plant Room");
         },
         0, "", true, "WSHP Demo (1).sqlite"},
        {"a database of ours that names no network",
         [&] {
             fs::copy_file(built, own);
             runSql(own, "DELETE FROM meta WHERE key = 'network_name'");
         },
         0, "", false, "WSHP Demo.sqlite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(db("")))
            if (entry.path().filename() != "networks.sqlite")
                fs::remove_all(entry.path());
        c.plant();
        const std::string planted = test_support::fileBytes(own);
        loseTheList();

        auto seeded = director({"seed-demo"});
        EXPECT_EQ(seeded.exitCode, c.exitCode) << seeded.err;
        if (!c.says.empty()) {
            EXPECT_NE(seeded.err.find(c.says), std::string::npos) << seeded.err;
        }
        EXPECT_EQ(test_support::fileBytes(own) == planted, c.plantedStays);
        if (c.madeAt) {
            EXPECT_EQ(director({"show", kDemoDevice, "nviFanHours"}).out, "nviFanHours\tSNVT_count\t1523\n");
            auto listed = director({"networks"});
            EXPECT_NE(listed.out.find("network WSHP Demo\n"), std::string::npos) << listed.out;
            EXPECT_TRUE(fs::is_regular_file(db(c.madeAt)));
        } else {
            EXPECT_FALSE(fs::exists(db("WSHP Demo (1).sqlite")));
        }
    }
}

} // namespace
