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
#include <gtest/gtest.h>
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
// listed, each is named with the others, and the network is not found.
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

    auto shown = director({"show", kDemoDevice, "nviSetpoint"});
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_EQ(shown.err.rfind("director: Unknown network \"WSHP Demo\"", 0), 0u) << shown.err;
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

} // namespace
