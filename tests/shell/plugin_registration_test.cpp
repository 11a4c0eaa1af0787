/*
 * Tests registering the plug-in under a machine registry key and removing it again. RegisterPlugIn
 * writes the values, starts a server switch through a starter the fixture replaces, and reports in
 * message boxes when verbose. Whether an earlier registration is overwritten depends on its
 * default value and its Version, parsed by ParseVersion. A TempRoot gives each test its own
 * registry store, and it is rebuilt between table cases so each case starts empty.
 */
#include "platform/registry/registry.h"
#include "platform/registry/registry_record.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"
#include "shell/module_state.h"
#include "shell/plugin_registration.h"
#include "shell/process_entry.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::ui::MsgBoxIcon;

constexpr const char* kKey = "SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Orvane VANTORX_WSHP TQ5M Plug-In";
constexpr const char* kProgId = "VANTORX_WSHP_TQ5M.LNSPlugInAPI";
constexpr const char* kName = "Orvane VANTORX_WSHP TQ5M Plug-In";

// The starter is replaced by a lambda that records each switch and throws PlatformError 53 when
// failStart is set. This lets tests see which switches ran and make the server step fail without
// starting a process.
class RegistrationTest : public ::testing::Test {
  protected:
    RegistrationTest() {
        shell::setServerSwitchStarter([this](const std::string& s) {
            started.push_back(s);
            if (failStart)
                throw platform::runtime::PlatformError(53, "VANTORX_WSHP_TQ5M", "File not found");
        });
    }

    // A value missing from the key reads as "", which the checks below rely on.
    std::string value(const std::string& name) { return shell::CRegistry().MachineSetting(kKey, name); }
    // Opens the key itself, because a value read cannot tell a missing key from empty values.
    bool keyExists() {
        platform::registry::HKEY key = 0;
        if (platform::registry::RegOpenKey(platform::registry::HKEY_LOCAL_MACHINE, kKey, &key) !=
            platform::registry::ERROR_SUCCESS)
            return false;
        platform::registry::RegCloseKey(key);
        return true;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> result;
        for (const auto& box : process.boxes().shown())
            result.push_back(box.text);
        return result;
    }

    // Kept in an optional so a test can reset and re-emplace it to get a fresh store part way
    // through.
    std::optional<test_support::TempRoot> root{std::in_place};
    shell_test::PlugInProcess process;
    std::vector<std::string> started;
    bool failStart = false;
};

// The plug-in key's values as the registry's write record saw them written,
// "name=data" in order.
std::vector<std::string> writesToThePlugInKey() {
    // Only REG_SZ writes whose object name starts with the key path and a backslash are kept. The
    // rest of the name is the value name, so a write to "...\\Name" becomes "Name=<data>".
    const std::string prefix = std::string("HKEY_LOCAL_MACHINE\\") + kKey + "\\";
    std::vector<std::string> writes;
    for (const auto& call : platform::registry::registryRecord().calls())
        if (call.operation == "RegSetValueEx" && call.objectName.rfind(prefix, 0) == 0 &&
            call.argumentType == "REG_SZ")
            writes.push_back(call.objectName.substr(prefix.size()) + "=" + call.argument);
    return writes;
}

// With "/regplugin" on the command line, registration starts "/regserver" and writes ten string
// values, the default one holding the ProgID. The record is cleared before the call so earlier
// writes do not count, and it stops listening once the writes are taken.
TEST_F(RegistrationTest, NewRegistrationWritesTheTenValues) {
    shell::setCommandArguments({"/regplugin"});
    platform::registry::registryRecord().clearCalls();
    shell::RegisterPlugIn(true);
    const auto writes = writesToThePlugInKey();
    platform::registry::registryRecord().listen(false);
    EXPECT_EQ(started, std::vector<std::string>{"/regserver"});
    const std::pair<const char*, const char*> expected[] = {
        {"", kProgId},
        {"Name", kName},
        {"Description", "LonMark® Plug-In for the TQ5M VANTORX_WSHP™"},
        {"Scope", "2"},
        {"ManufacturerName", "Orvane Applied"},
        {"Version", "1.1"},
        {"LcaVersion", "3.0"},
        {"Prelaunch", "-1"},
        {"MultiObject", "-1"},
        {"SingleInstance", "1"},
    };
    std::vector<std::string> inOrder;
    for (const auto& [name, data] : expected) {
        EXPECT_EQ(value(name), data) << name;
        inOrder.push_back(std::string(name) + "=" + data);
    }
    // Written once each, in this order.
    EXPECT_EQ(writes, inOrder);
    // A verbose success shows exactly one information box, titled with the plug-in name.
    ASSERT_EQ(process.boxes().shown().size(), 1u);
    const auto& box = process.boxes().shown()[0];
    EXPECT_EQ(box.text, "Plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI");
    EXPECT_EQ(box.icon, MsgBoxIcon::Information);
    EXPECT_EQ(box.title, kName);
}

// Each case stores a default value and possibly a Version, then registers verbosely. A one-digit
// minor counts in tenths: "1.2" is 1.20 and beats 1.10, so it is refused, while "1.05" is below
// 1.10, so it is written. A missing or unreadable Version counts as older. An empty default value
// counts as no earlier registration, so "9.9" does not block and the message drops "Updated". A
// refused case writes nothing and starts no server.
TEST_F(RegistrationTest, TheRegisteredVersionDecidesWhetherToWrite) {
    struct Case {
        const char* what;
        std::optional<std::string> version; // nullopt: no "Version" value
        std::string defaultValue;
        bool written;
        std::string message;
    } cases[] = {
        {"same version", "1.1", kProgId, true,
         "Updated version of plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI"},
        {"1.10 is 1.1", "1.10", kProgId, true,
         "Updated version of plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI"},
        {"older minor", "1.05", kProgId, true,
         "Updated version of plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI"},
        {"older major", "0.9", kProgId, true,
         "Updated version of plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI"},
        {"no version", std::nullopt, kProgId, true,
         "Updated version of plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI"},
        {"garbage version", "abc", kProgId, true,
         "Updated version of plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI"},
        {"empty default value", "9.9", "", true, "Plug-in registered as VANTORX_WSHP_TQ5M.LNSPlugInAPI"},
        {"newer minor", "1.2", kProgId, false, "A newer version of this plug-in is already registered"},
        {"newer minor in hundredths", "1.15", kProgId, false,
         "A newer version of this plug-in is already registered"},
        {"newer major", "2.0", kProgId, false, "A newer version of this plug-in is already registered"},
    };
    for (const auto& c : cases) {
        // A fresh store for each case, so the previous case's writes cannot decide this one.
        root.reset();
        root.emplace();
        process.boxes().clear();
        started.clear();
        shell::CRegistry registry;
        registry.MachineSetting(kKey, "", c.defaultValue);
        if (c.version)
            registry.MachineSetting(kKey, "Version", *c.version);
        // A command line that is not "/regplugin" still starts the server step, as the started
        // count shows.
        shell::setCommandArguments({"x"});
        shell::RegisterPlugIn(true);
        EXPECT_EQ(value("Name") == kName, c.written) << c.what;
        EXPECT_EQ(started.size(), c.written ? 1u : 0u) << c.what;
        EXPECT_EQ(texts(), std::vector<std::string>{c.message}) << c.what;
    }
}

// Quiet mode shows no box, neither on a plain write nor when a newer Version "3.0" refuses it.
TEST_F(RegistrationTest, QuietRegistrationShowsNothing) {
    shell::RegisterPlugIn(false);
    EXPECT_TRUE(process.boxes().shown().empty());
    shell::CRegistry().MachineSetting(kKey, "Version", "3.0");
    shell::RegisterPlugIn(false);
    EXPECT_TRUE(process.boxes().shown().empty());
}

// 70000 does not fit in 16 bits, so parsing raises PlatformError 6 out of RegisterPlugIn before
// any value is written, and Name stays empty.
TEST_F(RegistrationTest, AVersionBeyondSixteenBitsFailsTheCall) {
    shell::CRegistry registry;
    registry.MachineSetting(kKey, "", kProgId);
    registry.MachineSetting(kKey, "Version", "70000.1");
    try {
        shell::RegisterPlugIn(true);
        FAIL() << "no error";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, 6);
    }
    EXPECT_EQ(value("Name"), "");
}

// With no arguments no server switch starts, yet the values are still written.
TEST_F(RegistrationTest, NoCommandLineStartsNoServerRegistration) {
    shell::setCommandArguments({});
    shell::RegisterPlugIn(false);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(value(""), kProgId);
}

// A failing "/regserver" gives a verbose critical box with an empty title and no key. A quiet call
// writes the values regardless.
TEST_F(RegistrationTest, AFailedServerStart) {
    failStart = true;
    shell::setCommandArguments({"/regplugin"});
    // Verbose: reported, nothing written.
    shell::RegisterPlugIn(true);
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Plug-in VANTORX_WSHP_TQ5M.LNSPlugInAPIregistration as COM server failed"});
    EXPECT_EQ(process.boxes().shown()[0].icon, MsgBoxIcon::Critical);
    EXPECT_EQ(process.boxes().shown()[0].title, "");
    EXPECT_FALSE(keyExists());
    // Quiet: the values are written all the same.
    shell::RegisterPlugIn(false);
    EXPECT_EQ(value(""), kProgId);
}

// A file at the store's path that is not a valid store makes the writes fail. The verbose call
// reports that in a critical box instead of the success message.
TEST_F(RegistrationTest, RefusedRegistryWritesAreReportedNotRegistered) {
    root.reset();
    root.emplace();
    {
        std::ofstream hive(root->path() / "registry.sqlite");
        hive << "this is no registry hive";
    }
    shell::RegisterPlugIn(true);
    EXPECT_EQ(texts(),
              std::vector<std::string>{
                  "Plug-in VANTORX_WSHP_TQ5M.LNSPlugInAPI registration in the Windows registry failed"});
    EXPECT_EQ(process.boxes().shown()[0].icon, MsgBoxIcon::Critical);
}

// Each mode, deregistered verbosely, starts "/unregserver", deletes the key and shows one box
// titled with the plug-in name. g_ShowProgress follows the verbose flag. The loop registers again
// first, because the previous case removed the key.
TEST_F(RegistrationTest, DeregistrationModes) {
    struct Case {
        std::int32_t mode;
        bool networkWork;
    } cases[] = {{-1, false}, {0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        shell::RegisterPlugIn(false);
        ASSERT_TRUE(keyExists());
        started.clear();
        process.boxes().clear();
        shell::DeregisterPlugIn(c.mode, true);
        EXPECT_TRUE(shell::g_ShowProgress);
        EXPECT_EQ(started, std::vector<std::string>{"/unregserver"}) << c.mode;
        EXPECT_FALSE(keyExists()) << c.mode;
        EXPECT_EQ(texts(), std::vector<std::string>{"Plug-in Orvane VANTORX_WSHP TQ5M Plug-In deregistered"})
            << c.mode;
        EXPECT_EQ(process.boxes().shown()[0].title, kName);
    }
    // Again, with nothing left to remove.
    process.boxes().clear();
    shell::DeregisterPlugIn(-1, false);
    EXPECT_FALSE(shell::g_ShowProgress);
    EXPECT_EQ(texts(),
              std::vector<std::string>{
                  "Plug-in Orvane VANTORX_WSHP TQ5M Plug-In does not exisit in the Windows registery"});
}

// When "/unregserver" throws, the key stays. The verbose message joins the failure, a hint and the
// error text with carriage returns. A quiet call shows nothing and also keeps the key.
TEST_F(RegistrationTest, AFailedServerUnregistrationKeepsTheKey) {
    shell::RegisterPlugIn(false);
    failStart = true;
    shell::UnregisterPlugIn(true);
    EXPECT_TRUE(keyExists());
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Plug-in VANTORX_WSHP_TQ5M.LNSPlugInAPI deregistration as COM server "
                           "failed\rVerify that there are not instances running\rFile not found"});
    process.boxes().clear();
    shell::UnregisterPlugIn(false);
    EXPECT_TRUE(process.boxes().shown().empty());
    EXPECT_TRUE(keyExists());
}

// Leading blanks are skipped, then the major digits are read, then the digits after the first dot.
// A single minor digit is multiplied by ten ("4.7" gives 4 and 70), while longer runs are taken as
// written ("1.123" gives 123). Trailing text is ignored, a non-digit minor gives 0, and "" gives 0
// and 0. Both outputs are always set, since they start at -9. "1.99999" overflows 16 bits and
// throws.
TEST(ParseVersion, MinorCountsInTenthsWhenItHasOneDigit) {
    struct Case {
        std::string text;
        std::int16_t major, minor;
    } cases[] = {{"1.1", 1, 10},  {"1.10", 1, 10}, {"1.2", 1, 20},   {"1.05", 1, 5},      {"1.15", 1, 15},
                 {"2.0", 2, 0},   {"", 0, 0},      {"3", 3, 0},      {"1.1 beta", 1, 10}, {"1.2.3", 1, 20},
                 {" 4.7", 4, 70}, {"1.x", 1, 0},   {"1.123", 1, 123}};
    for (const auto& c : cases) {
        std::int16_t major = -9, minor = -9;
        shell::ParseVersion(c.text, major, minor);
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
    }
    std::int16_t major = 0, minor = 0;
    EXPECT_THROW(shell::ParseVersion("1.99999", major, minor), platform::runtime::PlatformError);
}

// A value inside -1..1 is kept and any other becomes 1. The result is both written back through
// the reference and returned.
TEST(InRangeOrOne, OutsideTheBoundsBecomesOne) {
    struct Case {
        std::int16_t value, result;
    } cases[] = {{-1, -1}, {0, 0}, {1, 1}, {5, 1}, {-5, 1}, {2, 1}};
    for (const auto& c : cases) {
        std::int16_t value = c.value;
        EXPECT_EQ(shell::InRangeOrOne(-1, 1, value), c.result) << c.value;
        EXPECT_EQ(value, c.result) << c.value;
    }
}

} // namespace
