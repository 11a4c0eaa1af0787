/*
 * Exercises the automation layer's object lifetime, class lookup by prog id, and
 * self-registration. Counted appends to the shared events vector when it is built, when its
 * release behaviour runs and when it is destroyed. Each lifetime test clears events first and then
 * compares the whole sequence. Handles come either from CreateObject after registerClass or
 * straight from a unique_ptr. The registration tests drive serveSelfRegistration with command-line
 * switches and then check the registry keys and registeredServer.
 */
#include "platform/automation/class_factory.h"
#include "platform/automation/server_registration.h"
#include "platform/registry/registry.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using namespace platform::automation;

// Shared by every Counted instance. Nothing resets it between tests, so a test that reads it
// clears it first.
std::vector<std::string> events;

class Counted : public AutomationObject {
  public:
    explicit Counted(bool failOnRelease = false) : fail_(failOnRelease) { events.push_back("init"); }
    ~Counted() override { events.push_back("gone"); }

  private:
    // Runs between the last release and the destructor, as the order init, terminate, gone shows.
    // With failOnRelease set, it records first and then throws PlatformError 20006.
    void Class_Terminate() override {
        events.push_back("terminate");
        if (fail_)
            throw platform::runtime::PlatformError(20006, "Test", "release failed");
    }
    bool fail_;
};

const ClassInfo kCounted{"Test.Counted", "{11111111-2222-3333-4444-555555555555}", "Counted test class",
                         [] { return std::make_unique<Counted>(); }};

TEST(ObjectRef, LastReleaseRunsTheReleaseBehaviourOnce) {
    events.clear();
    registerClass(kCounted);
    // The lower-case prog id still finds Test.Counted, which was registered in mixed case.
    ObjectRef first = CreateObject("test.counted");
    ASSERT_TRUE(first);
    ObjectRef second = first;
    EXPECT_EQ(second.refCount(), 2);
    // Releasing one of two copies empties only that handle. The object stays, so only init is
    // recorded.
    first.Release();
    EXPECT_FALSE(first);
    EXPECT_EQ(events, (std::vector<std::string>{"init"}));
    second.Release();
    EXPECT_EQ(events, (std::vector<std::string>{"init", "terminate", "gone"}));
    second.Release(); // an empty handle releases nothing
    EXPECT_EQ(events.size(), 3u);
}

TEST(ObjectRef, AFailingReleaseReachesTheCallerAndTheObjectIsGone) {
    events.clear();
    ObjectRef ref(std::make_unique<Counted>(true));
    try {
        ref.Release();
        FAIL() << "no error";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, 20006);
    }
    // The error reached the caller, yet gone is recorded, so the object is destroyed even when its
    // release behaviour throws.
    EXPECT_EQ(events, (std::vector<std::string>{"init", "terminate", "gone"}));
    // A handle that goes out of scope swallows it.
    { ObjectRef dropped(std::make_unique<Counted>(true)); }
    EXPECT_EQ(events.back(), "gone");
}

TEST(ClassFactory, UnknownProgIdCannotBeCreated) {
    try {
        CreateObject("No.Such.Class");
        FAIL() << "created";
    } catch (const platform::runtime::PlatformError& e) {
        // 429 is the number CreateObject raises for a prog id that no class registered.
        EXPECT_EQ(e.number, 429);
    }
}

TEST(ServerRegistration, RegserverWritesAndUnregserverRemovesTheClassKeys) {
    test_support::TempRoot root;
    registerClass(kCounted);
    // True means a register switch was handled; the path given is what registeredServer then
    // reports for the prog id.
    EXPECT_TRUE(serveSelfRegistration({"/RegServer"}, "/opt/test/server"));
    EXPECT_EQ(registeredServer("Test.Counted"), "/opt/test/server");
    platform::registry::HKEY key = 0;
    EXPECT_EQ(platform::registry::RegOpenKey(platform::registry::HKEY_CLASSES_ROOT,
                                             "CLSID\\{11111111-2222-3333-4444-555555555555}\\ProgID", &key),
              platform::registry::ERROR_SUCCESS);
    platform::registry::RegCloseKey(key);

    EXPECT_TRUE(serveSelfRegistration({"-unregserver"}, "/opt/test/server"));
    EXPECT_EQ(registeredServer("Test.Counted"), "");
    EXPECT_EQ(platform::registry::RegOpenKey(platform::registry::HKEY_CLASSES_ROOT, "Test.Counted", &key),
              platform::registry::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(platform::registry::RegOpenKey(platform::registry::HKEY_CLASSES_ROOT,
                                             "CLSID\\{11111111-2222-3333-4444-555555555555}", &key),
              platform::registry::ERROR_FILE_NOT_FOUND);
    // Unregistering what is not there is no error.
    EXPECT_NO_THROW(UnregisterServer(kCounted));
}

TEST(ServerRegistration, SwitchesAreFoundWithoutCase) {
    struct Case {
        std::vector<std::string> args;
        ServerSwitch expected;
    } cases[] = {{{}, ServerSwitch::None},
                 {{"/regplugin"}, ServerSwitch::None},
                 {{"/REGSERVER"}, ServerSwitch::RegServer},
                 {{"-UnRegServer"}, ServerSwitch::UnregServer},
                 {{"/automation"}, ServerSwitch::Automation}};
    // Matching ignores case and accepts both a slash and a dash prefix. /regplugin maps to None,
    // and serveSelfRegistration returns false for it.
    for (const auto& c : cases)
        EXPECT_EQ(findServerSwitch(c.args), c.expected) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_FALSE(serveSelfRegistration({"/regplugin"}, "x"));
}

} // namespace
