// What the program file says of itself (--version) and what /regplugin
// registers: every public class, as the README lists them and the class
// factory holds them; /deregplugin removes them all again.

#include "platform/automation/class_factory.h"
#include "platform/automation/server_registration.h"
#include "platform/registry/registry.h"
#include "program/plugin_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace {

// The one key directly under HKEY_CLASSES_ROOT that is not a ProgID: registeredProgIds skips it
// and registeredClsids counts the subkeys below it.
constexpr const char* kClsidKey = "CLSID";

class ProgramIdentity : public ::testing::Test {
  protected:
    test_support::TempRoot root;
    // Declared after root, so root is constructed before pluginProgram() runs and destroyed after
    // program.
    std::string program = test_support::pluginProgram();
};

// The ProgIDs the README names, in backquotes.
std::set<std::string> readmeProgIds() {
    const std::string readme = test_support::fileBytes(std::string(WSHP_SOURCE_DIR) + "/README.md");
    std::set<std::string> ids;
    // Group 1 captures the ProgID without its backquotes; collecting into a set means a ProgID the
    // README names twice counts once toward the expected 29.
    const std::regex progId("`(VANTORX_WSHP_TQ5M\\.[A-Za-z0-9_]+)`");
    for (std::sregex_iterator it(readme.begin(), readme.end(), progId), end; it != end; ++it)
        ids.insert((*it)[1]);
    return ids;
}

// The keys directly under HKEY_CLASSES_ROOT but CLSID: one per registered ProgID.
std::set<std::string> registeredProgIds() {
    std::set<std::string> ids;
    char name[256];
    // Enumerates by index from 0 and stops at the first index that does not succeed, whether the
    // keys ran out or the call failed.
    for (platform::registry::DWORD i = 0;
         platform::registry::RegEnumKey(platform::registry::HKEY_CLASSES_ROOT, i, name, sizeof name) ==
         platform::registry::ERROR_SUCCESS;
         ++i)
        if (std::string(name) != kClsidKey)
            ids.insert(name);
    return ids;
}

std::size_t registeredClsids() {
    platform::registry::HKEY clsid = 0;
    // No CLSID key at all counts as zero registered classes, which is the state expected after
    // /deregplugin.
    if (platform::registry::RegOpenKey(platform::registry::HKEY_CLASSES_ROOT, kClsidKey, &clsid) !=
        platform::registry::ERROR_SUCCESS)
        return 0;
    std::size_t count = 0;
    char name[256];
    // count doubles as the enumeration index: after counting k keys it asks for index k.
    while (platform::registry::RegEnumKey(clsid, static_cast<platform::registry::DWORD>(count), name,
                                          sizeof name) == platform::registry::ERROR_SUCCESS)
        ++count;
    platform::registry::RegCloseKey(clsid);
    return count;
}

TEST_F(ProgramIdentity, RegpluginRegistersTheClassesTheReadmeAndTheFactoryList) {
    const auto readme = readmeProgIds();
    // ASSERT so that a README that lost or gained a ProgID stops the test before the set
    // comparisons below.
    ASSERT_EQ(readme.size(), 29u);

    // The factory list is read in this test process, while the registry checks below see what the
    // separately started program wrote.
    program::preparePlugInProcess();
    std::set<std::string> factory;
    for (const auto& info : platform::automation::registeredClasses())
        factory.insert(info.progId);
    EXPECT_EQ(factory, readme);

    auto run = test_support::runProgram({program, "/regplugin"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(registeredProgIds(), readme);
    EXPECT_EQ(registeredClsids(), readme.size());
    for (const auto& id : readme)
        EXPECT_EQ(platform::automation::registeredServer(id), program) << id;

    // After this run neither ProgID keys nor CLSID subkeys may remain.
    run = test_support::runProgram({program, "/deregplugin", "/deregmode:-1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(registeredProgIds().empty());
    EXPECT_EQ(registeredClsids(), 0u);
}

TEST_F(ProgramIdentity, VersionPrintsEveryFieldOfTheVersionInformation) {
    auto run = test_support::runProgram({program, "--version"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The whole of stdout must match exactly, line by line, including the trademark signs.
    EXPECT_EQ(run.out, "Product name: VANTORX_WSHP\u2122 - TQ5M Device Plug-In\n"
                       "File description: Configures the selected QuorvixIII Water Source Heat Pump\n"
                       "Version: 1.01\n"
                       "Comments: Command Line options = /regplugin  and /deregplugin\n"
                       "Internal name: VANTORX_WSHP_TQ5M\n"
                       "Company name: Orvane\n"
                       "Trademarks: VANTORX_WSHP\u2122\n"
                       "Self-registration: /regserver, /unregserver\n");
    EXPECT_EQ(run.err, "");
    // Nothing is registered or written on the way.
    EXPECT_TRUE(registeredProgIds().empty());
}

} // namespace
