// The director on a platform folder it cannot fully use: a damaged or busy
// registry hive, a damaged list of networks, demo network or resource
// catalog. Each is reported with the file and the reason and a non-zero
// status, never as "nothing there".

#include "platform/lns/lns.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DirectorDamaged : public DirectorTest {
  protected:
    void overwrite(const fs::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    fs::path db(const std::string& name) { return root_.path() / "LonWorks" / "db" / name; }
};

TEST_F(DirectorDamaged, PluginsReportsADamagedHive) {
    ASSERT_EQ(director({"plugins"}).exitCode, 0);
    overwrite(root_.path() / "registry.sqlite", "not a hive at all, and longer than a header...");
    auto result = director({"plugins"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("director: The registry hive " + (root_.path() / "registry.sqlite").string() +
                                   " is damaged",
                               0),
              0u)
        << result.err;
}

// Reading the hive writes nothing, so it reads while another process holds
// the write lock (as it does on a read-only hive).
TEST_F(DirectorDamaged, PluginsReadsAHiveAnotherProcessIsWriting) {
    auto registered = test_support::runProgram({test_support::pluginProgram(), "/regplugin"});
    ASSERT_EQ(director({"plugins"}).out.find("no plug-ins"), std::string::npos);

    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open((root_.path() / "registry.sqlite").c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto result = director({"plugins"});
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(
        result.out.rfind("Orvane VANTORX_WSHP TQ5M Plug-In\n  ProgID: VANTORX_WSHP_TQ5M.LNSPlugInAPI\n", 0),
        0u)
        << result.out;
}

TEST_F(DirectorDamaged, ADamagedListOfNetworksIsReportedNotUnknown) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    overwrite(db("networks.sqlite"), std::string(4096, 'x'));
    for (const std::vector<std::string>& args :
         std::initializer_list<std::vector<std::string>>{{"show", kDemoDevice},
                                                         {"set", kDemoDevice, "nviSetpoint", "70"},
                                                         {"read", kDemoDevice},
                                                         {"templates", "WSHP Demo"},
                                                         {"networks"},
                                                         {"seed-demo"}}) {
        SCOPED_TRACE(args.front());
        auto result = director(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.find("Unknown network"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("networks.sqlite\" is damaged"), std::string::npos) << result.err;
    }
}

// A list of networks left empty (cut short, or lost and begun again) is made
// anew with the networks whose databases lie beside it: the demo with the
// user's values, and a network that is no demo, which nothing else would
// ever find again.
TEST_F(DirectorDamaged, AnEmptyListOfNetworksTakesInTheDatabasesBesideIt) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    ASSERT_EQ(director({"set", kDemoDevice, "nviSetpoint", "75"}).exitCode, 0);
    {
        auto server = platform::lns::LcaObjectServer::create();
        server->Open();
        auto network = server->createNetwork("Plant Room", "Plant");
        network->Open();
        auto system = network->Systems()->Item(1);
        system->Open();
        system->Subsystems()->Add("Floor 2");
        network->Close();
        server->Close();
    }
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"networks"},
         "network Plant Room\n  system Plant (OffNet)\n    subsystem Floor 2\nnetwork WSHP Demo\n  system "
         "WSHP Demo (OnNet)\n    subsystem Subsystem 1\n      device WSHP-1: state 4 (online), commissioned, "
         "program ID 80C4E15503040430\n"},
        {{"show", kDemoDevice, "nviSetpoint"}, "nviSetpoint\tSNVT_temp_p#US\t75.00\n"},
        {{"set", kDemoDevice, "nviSetpoint", "70"}, "nviSetpoint\tSNVT_temp_p#US\t70.00\n"},
        {{"templates", "Plant Room"}, "No device templates.\n"},
        {{"seed-demo"}, "Network \"WSHP Demo\" exists already; left as it is.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        for (const char* suffix : {"-wal", "-shm"})
            fs::remove(db("networks.sqlite").string() + suffix);
        overwrite(db("networks.sqlite"), "");
        auto result = director(c.args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
    }
}

// Something else than a file at the list's name is named as what it is; a
// named pipe is never opened and waited on.
TEST_F(DirectorDamaged, AListOfNetworksThatIsNoFileIsNamedAsWhatItIs) {
    const fs::path list = db("networks.sqlite");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(list); }, "is a folder, not a regular file"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); },
         "is a named pipe, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(list.parent_path());
        fs::remove_all(list);
        c.make();
        for (const std::vector<std::string>& args :
             std::initializer_list<std::vector<std::string>>{{"networks"}, {"show", kDemoDevice}}) {
            auto result = director(args);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err, "director: The network database \"" + list.string() + "\" " + c.said +
                                      " (error -2147203300, LcaObjectServer)\n");
        }
    }
}

// A list another program holds (one stopped half-way through making it) is
// waited for once, then named with who holds it; never a wait of minutes.
TEST_F(DirectorDamaged, AListOfNetworksAnotherProgramHoldsIsNamedAfterOneWait) {
    ASSERT_EQ(director({"networks"}).exitCode, 0);
    const fs::path list = db("networks.sqlite");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(list.c_str(), &holder), SQLITE_OK);
    // As a new list is before it turns to WAL mode, locked whole.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto running = std::async(std::launch::async, [&] { return director({"networks"}); });
    // One busy wait is ten seconds; many tries of it would be minutes.
    const bool answered = running.wait_for(std::chrono::seconds(40)) == std::future_status::ready;
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    auto result = running.get();

    EXPECT_TRUE(answered);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "director: The network database \"" + list.string() +
                              "\" cannot be read: another program holds it (database is locked) (error "
                              "-2147203300, LcaObjectServer)\n");
}

TEST_F(DirectorDamaged, SeedDemoReportsADamagedDemoNetwork) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    overwrite(db("WSHP Demo.sqlite"), std::string(4096, 'x'));
    auto result = director({"seed-demo"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.find("exists already"), std::string::npos) << result.out;
    EXPECT_NE(result.err.find("WSHP Demo.sqlite\" is damaged"), std::string::npos) << result.err;
}

// Configure on a damaged hive: the resource check's box says what is wrong
// with the hive, and its answer stands; nobody is asked about resource files
// the check could not look for.
TEST_F(DirectorDamaged, ConfigureShowsWhyTheHiveCannotBeRead) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    registerPlugin();
    const auto hive = root_.path() / "registry.sqlite";
    {
        // The header, where SQLite first looks, turned to garbage.
        std::fstream file(hive, std::ios::binary | std::ios::in | std::ios::out);
        file << std::string(100, '#');
    }
    const std::string box =
        "message box: LNS Plug-In for VANTORX WSHP-TQ5M\nThe registry hive " + hive.string() +
        " is damaged: file is not a database\nbuttons: Abort, Retry, Ignore (default Abort)\n";
    struct Case {
        std::vector<std::string> answers;
        int boxes; // how often the hive's box is shown
    } cases[] = {{{"Abort"}, 1}, {{"Ignore"}, 1}, {{"Retry", "Abort"}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.front());
        std::vector<std::string> args = {"send", "--batch"};
        for (const auto& answer : c.answers)
            args.insert(args.end(), {"--answer", answer});
        args.insert(args.end(), {"WSHP Demo", "13", "7", kDemoDevice});
        auto result = director(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::size_t shown = 0;
        for (auto at = result.out.find(box); at != std::string::npos; at = result.out.find(box, at + 1))
            ++shown;
        EXPECT_EQ(shown, static_cast<std::size_t>(c.boxes)) << result.out;
        EXPECT_EQ(result.out.find("The resource files required"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("command 13 on " + std::string(kDemoDevice) + " done"), std::string::npos)
            << result.out;
    }
}

// The plug-in's own open of the network (a director's send) says what
// stopped it after the text a director expects: the damaged file by name.
// The log has the same line, and nobody is told to create a network that is
// there.
TEST_F(DirectorDamaged, SendNamesTheDamagedFileThatStopsThePlugIn) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    registerPlugin();
    const fs::path hive = root_.path() / "registry.sqlite";
    const fs::path demo = db("WSHP Demo.sqlite");
    const fs::path list = db("networks.sqlite");
    struct Case {
        const char* name;
        fs::path damaged;
        const char* command;
        std::string said; // on the director's line and in the log
        const char* error;
    } cases[] = {
        {"network database, configuring", demo, "13",
         "Cannot open the network WSHP Demo: The network database \"" + demo.string() +
             "\" is damaged or not a database",
         "20006"},
        {"network database, registering", demo, "50",
         "Cannot open the network WSHP Demo: The network database \"" + demo.string() +
             "\" is damaged or not a database",
         "20006"},
        {"list of networks, configuring", list, "13",
         "Cannot open the network WSHP Demo: The network database \"" + list.string() +
             "\" is damaged or not a database",
         "20006"},
        {"registry hive, registering", hive, "50",
         "Unable to register Supported Commands: The registry hive " + hive.string() +
             " is damaged: file is not a database",
         "20000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kept = test_support::fileBytes(c.damaged);
        overwrite(c.damaged, std::string(4096, 'x'));
        auto result = director({"send", "--batch", "WSHP Demo", c.command, "7", kDemoDevice});
        overwrite(c.damaged, kept);

        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err,
                  "director: " + c.said + " (error " + c.error + ", Orvane VANTORX_WSHP TQ5M Plug-In)\n");
        EXPECT_NE(test_support::fileBytes(root_.path() / "wshp-plugin.log").find(c.said), std::string::npos);
    }
}

// Configure on a damaged resource catalog: the box names the catalog, and
// nobody is asked about resource files it could not look for. Register
// writes a damaged catalog whole again, keeping the folders it could read,
// and the next Configure finds the resource files; a catalog it cannot read
// at all is refused with its name, never left behind a "done".
TEST_F(DirectorDamaged, ADamagedResourceCatalogIsNamedAndRegisteringWritesItAgain) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    registerPlugin();
    const fs::path catalog = root_.path() / "LonWorks" / "types" / "resource_catalog.txt";
    const fs::path userFolder = root_.path() / "user-types";
    fs::create_directories(userFolder);
    const std::string ours = root_.path().string() + "/LonWorks\\types\\User\\Korrin";
    const std::string oursIndexed = "file\t" + ours + "\\KorrinVTU_WSHP.FPT\t4\t80C4E15503000000\t1\n";
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::string why;              // after the catalog's name in the box
        std::string afterRegistering; // the catalog's bytes; empty: refused
    } cases[] = {
        {"a damaged line after a folder",
         [&] { overwrite(catalog, "folder\t" + userFolder.string() + "\n\x01\x02 half a li"); },
         " is damaged: line 2 cannot be read",
         "folder\t" + userFolder.string() + "\nfolder\t" + ours + "\n" + oursIndexed},
        {"garbage throughout", [&] { overwrite(catalog, std::string(4096, 'x')); },
         " is damaged: line 1 cannot be read", "folder\t" + ours + "\n" + oursIndexed},
        {"a folder at its name", [&] { fs::create_directory(catalog); },
         " cannot be read: it is not a regular file", ""},
    };
    const std::vector<std::string> configure = {"send", "--batch", "WSHP Demo", "13", "7", kDemoDevice};
    const std::vector<std::string> registering = {"send", "--batch", "WSHP Demo", "50", "7", kDemoDevice};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(catalog);
        c.damage();

        auto configured = director(configure);
        EXPECT_EQ(configured.exitCode, 0) << configured.err;
        EXPECT_NE(configured.out.find(
                      "message box: LNS Plug-In for VANTORX WSHP-TQ5M\nThe resource catalog " +
                      catalog.string() + c.why + "\nbuttons: Abort, Retry, Ignore (default Abort)\n"),
                  std::string::npos)
            << configured.out;
        EXPECT_EQ(configured.out.find("The resource files required"), std::string::npos) << configured.out;

        auto registered = director(registering);
        if (c.afterRegistering.empty()) {
            EXPECT_EQ(registered.exitCode, 1);
            EXPECT_EQ(registered.err,
                      "director: Unable to register Supported Commands: The resource catalog " +
                          catalog.string() + c.why + " (error 20000, Orvane VANTORX_WSHP TQ5M Plug-In)\n");
            EXPECT_TRUE(fs::is_directory(catalog));
            continue;
        }
        EXPECT_EQ(registered.exitCode, 0) << registered.err;
        EXPECT_EQ(test_support::fileBytes(catalog), c.afterRegistering);
        auto again = director(configure);
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(again.out.find("The resource catalog"), std::string::npos) << again.out;
        EXPECT_EQ(again.out.find("The resource files required"), std::string::npos) << again.out;
    }
}

} // namespace
