// The director on a platform folder it cannot fully use: a damaged or busy
// registry hive, a damaged list of networks or demo network. Each is
// reported with the file and the reason and a non-zero status, never as
// "nothing there".

#include "tests/tools/director/director_fixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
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
    auto registered = test_support::runProgram(
        {test_support::builtProgram("program/VANTORX_WSHP_TQ5M").string(), "/regplugin"});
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

TEST_F(DirectorDamaged, SeedDemoReportsADamagedDemoNetwork) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    overwrite(db("WSHP Demo.sqlite"), std::string(4096, 'x'));
    auto result = director({"seed-demo"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.find("exists already"), std::string::npos) << result.out;
    EXPECT_NE(result.err.find("WSHP Demo.sqlite\" is damaged"), std::string::npos) << result.err;
}

// A platform folder nobody may write: it is read, and what cannot be read
// is reported with its file and the reason. Root may write anyway, so then
// the director runs as nobody.
TEST_F(DirectorDamaged, AReadOnlyPlatformFolderIsReadOrReportedWithItsReason) {
    std::vector<std::string> runAs;
    if (geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv"))
            GTEST_SKIP() << "running as root without setpriv";
        runAs = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    test_support::runProgram(
        {test_support::builtProgram("program/VANTORX_WSHP_TQ5M").string(), "/regplugin"});
    // The class is registered by a child of the plug-in program; wait until
    // both are in the hive, so no writer is left when the folder turns
    // read-only.
    for (int i = 0; i < 100 && director({"plugins"}).out.find("class: registered") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const std::string folder = root_.path().string();
    ASSERT_EQ(test_support::runProgram({"/bin/chmod", "-R", "a+rX,a-w", folder}).exitCode, 0);

    auto run = [&](std::vector<std::string> args) {
        std::vector<std::string> argv = runAs;
        argv.push_back(test_support::builtProgram("tools/director/director").string());
        argv.push_back("--root");
        argv.push_back(folder);
        argv.insert(argv.end(), args.begin(), args.end());
        return test_support::runProgram(argv);
    };
    auto plugins = run({"plugins"});
    EXPECT_EQ(plugins.exitCode, 0) << plugins.err;
    EXPECT_EQ(plugins.out.rfind("Orvane VANTORX_WSHP TQ5M Plug-In\n", 0), 0u) << plugins.out;

    for (const std::vector<std::string>& args : std::initializer_list<std::vector<std::string>>{
             {"show", kDemoDevice}, {"templates", "WSHP Demo"}, {"read", kDemoDevice}}) {
        SCOPED_TRACE(args.front());
        auto result = run(args);
        if (result.exitCode == 0)
            continue; // read as it is: nothing to report
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.find("Unknown network"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("networks.sqlite\" cannot be read: "), std::string::npos) << result.err;
    }
    test_support::runProgram({"/bin/chmod", "-R", "u+w", folder});
}

} // namespace
