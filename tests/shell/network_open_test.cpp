/*
 * Tests opening networks through a director's setNetworkName, setRemote and
 * setNetworkInterfaceName against the object server of PlugInProcess. That server records every
 * call through its FaultInjector and can raise a chosen error on a named operation. The fixture
 * creates one director and adds the interfaces LON1 and internet. operations() lists the recorded
 * calls by name, so tests can check order and counts and inject one-off faults at each step of an
 * open.
 */
#include "platform/automation/class_factory.h"
#include "platform/lns/lns.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/screen.h"
#include "shell/lns_plugin_api.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/temp_root.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using platform::automation::ObjectRef;
using platform::lns::LnsCall;
using platform::lns::Times;
using shell::LNSPlugInAPI;

// This is the network's name as the database spells it; tests also open it under other spellings.
constexpr const char* kDemo = "WSHP Demo";

class NetworkOpenTest : public ::testing::Test {
  protected:
    NetworkOpenTest() {
        shell::RegisterAutomationClasses();
        ref = platform::automation::CreateObject(shell::kProgId);
        api = ref.as<LNSPlugInAPI>();
        process.server().addNetworkInterface("LON1");
        process.server().addNetworkInterface("internet");
    }

    platform::lns::FaultInjector& faults() { return process.server().faults(); }

    std::vector<std::string> operations() const {
        std::vector<std::string> ops;
        // The const_cast is needed because faults() is not const.
        for (const auto& call : const_cast<NetworkOpenTest*>(this)->faults().calls())
            ops.push_back(call.operation);
        return ops;
    }
    int count(const std::string& operation) const {
        auto ops = operations();
        return static_cast<int>(std::count(ops.begin(), ops.end(), operation));
    }

    // Back to a plug-in that opened nothing yet.
    void closeAll() {
        // Closes the server, clears the shell's open state and empties the recorded calls, so the
        // next open starts from nothing.
        if (process.server().IsOpen())
            process.server().Close();
        shell::g_ObjectServerOpen = shell::g_NetworkOpen = false;
        shell::g_NetworkName.clear();
        faults().clear();
    }

    // The error's number, 0 when the network opened; its text is kept in
    // openErrorText.
    int openError(const std::string& name) {
        openErrorText.clear();
        try {
            api->setNetworkName(name);
        } catch (const platform::runtime::PlatformError& e) {
            EXPECT_EQ(e.source, "Orvane VANTORX_WSHP TQ5M Plug-In");
            openErrorText = e.description;
            return e.number;
        }
        return 0;
    }

    std::string openErrorText;

    test_support::TempRoot root;
    test_support::DemoDevice demo;
    shell_test::PlugInProcess process;
    ObjectRef ref;
    LNSPlugInAPI* api = nullptr;
};

// The operations appear in this order (others may come between).
void expectInOrder(const std::vector<std::string>& ops, const std::vector<std::string>& expected) {
    // Each search starts after the previous match, so two expected operations seen in reverse
    // order fail. Because the ASSERT sits in a void helper, it returns only from the helper.
    auto it = ops.begin();
    for (const auto& op : expected) {
        it = std::find(it, ops.end(), op);
        ASSERT_NE(it, ops.end()) << "missing or out of order: " << op;
        ++it;
    }
}

TEST_F(NetworkOpenTest, LocalOpenRunsTheStepsInOrderAndKeepsTheNetwork) {
    faults().clear();
    // A lowercase spelling still opens the network. A local open never touches remote flags,
    // interfaces or the internet action.
    api->setNetworkName("wshp demo");
    EXPECT_TRUE(shell::g_NetworkOpen);
    EXPECT_TRUE(shell::g_ObjectServerOpen);
    // The name as the network database spells it.
    EXPECT_EQ(api->networkName(), kDemo);
    ASSERT_TRUE(shell::g_System);
    EXPECT_TRUE(shell::g_System->IsOpen());
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::MousePointer::Default);
    expectInOrder(operations(),
                  {"LcaObjectServer.Remote", "LcaObjectServer.IsOpen",
                   "LcaObjectServer.PreOpenSwitch=", "LcaObjectServer.Open", "Networks.Item", "Network.Open",
                   "Network.Name", "Systems.Item", "System.Open", "System.PostOpenAction"});
    EXPECT_EQ(count("LcaObjectServer.RemoteFlags="), 0);
    EXPECT_EQ(count("NetworkInterfaces.Item"), 0);
    EXPECT_EQ(count("System.InternetAction"), 0);
}

TEST_F(NetworkOpenTest, TheSameNameOpensOnceAnotherSpellingEveryTime) {
    faults().clear();
    // Repeating the stored spelling skips the reopen. "WSHP DEMO" never matches the stored
    // database spelling, so both calls reopen, for 3 opens in total.
    api->setNetworkName(kDemo);
    api->setNetworkName(kDemo);
    EXPECT_EQ(count("Network.Open"), 1);
    api->setNetworkName("WSHP DEMO");
    api->setNetworkName("WSHP DEMO");
    EXPECT_EQ(count("Network.Open"), 3);
}

TEST_F(NetworkOpenTest, EachFailingStepGives20006AndLeavesThePlugInUsable) {
    struct Mode {
        const char* what;
        bool remote;
        std::string interfaceName;
    } modes[] = {{"local", false, ""}, {"remote", true, "LON1"}, {"internet", true, "Internet"}};
    for (const auto& mode : modes) {
        closeAll();
        api->setRemote(mode.remote);
        api->setNetworkInterfaceName(mode.interfaceName);
        // A clean open is recorded first, and each distinct operation from it becomes one step to
        // fail.
        faults().clear();
        api->setNetworkName(kDemo);
        std::vector<std::string> steps;
        for (const auto& op : operations())
            if (std::find(steps.begin(), steps.end(), op) == steps.end())
                steps.push_back(op);
        ASSERT_GE(steps.size(), 10u) << mode.what;

        for (const auto& step : steps) {
            closeAll();
            api->setRemote(mode.remote);
            // Times::Once lets the retry below succeed on the same step.
            faults().raise(step, "", 4242, "injected", Times::Once);
            EXPECT_EQ(openError(kDemo), 20006) << mode.what << ": " << step;
            // What stopped the open follows the network's name.
            EXPECT_EQ(openErrorText, "Cannot open the network WSHP Demo: injected") << step;
            EXPECT_FALSE(shell::g_NetworkOpen) << step;
            EXPECT_EQ(shell::g_NetworkName, "") << step;
            EXPECT_EQ(api->networkName(), "") << step;
            EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::MousePointer::Default) << step;
            // The same name opens once the fault is gone.
            EXPECT_EQ(openError(kDemo), 0) << mode.what << ": " << step;
            EXPECT_TRUE(shell::g_NetworkOpen) << step;
        }
    }
}

TEST_F(NetworkOpenTest, RemoteFlagsAndInterfaces) {
    struct Case {
        const char* what;
        bool setRemoteFirst;
        std::string interfaceName;
        // For example, 0x33 with 0x30 cleared is 0x03; a named interface then sets 0x20 for 0x23,
        // and "Internet" sets 0x10 for 0x13.
        std::int32_t flags;           // from 0x33: bits 0x30 cleared, one set, the rest kept
        std::string networkInterface; // in use afterwards
        bool internetAction;
    } cases[] = {
        {"named interface on a remote server", true, "LON1", 0x23, "LON1", false},
        {"Internet", true, "Internet", 0x13, "", true},
        // Letter case counts: this one is an interface of that name.
        {"internet in lower case", true, "internet", 0x23, "internet", false},
        // Without Remote first the flags stay as they were.
        {"interface without Remote", false, "LON1", 0x03, "LON1", false},
    };
    for (const auto& c : cases) {
        closeAll();
        api->setRemote(false);
        process.server().setRemoteFlags(0x33);
        // Without Remote first, the preset is 0x03, and the open leaves that value as it is.
        if (!c.setRemoteFirst)
            process.server().setRemoteFlags(0x03);
        process.server().setNetworkInterface(nullptr);
        if (c.setRemoteFirst)
            api->setRemote(true);
        api->setNetworkInterfaceName(c.interfaceName);
        faults().clear();
        ASSERT_EQ(openError(kDemo), 0) << c.what;
        EXPECT_TRUE(api->Remote()) << c.what;
        EXPECT_EQ(process.server().RemoteFlags(), c.flags) << c.what;
        auto inUse = process.server().NetworkInterface();
        EXPECT_EQ(inUse ? inUse->Name() : "", c.networkInterface) << c.what;
        EXPECT_EQ(count("System.InternetAction"), c.internetAction ? 1 : 0) << c.what;
    }
}

TEST_F(NetworkOpenTest, RemoteLetReopensAnOpenServerAndKeepsTheNetwork) {
    api->setNetworkName(kDemo);
    faults().clear();
    api->setRemote(true);
    // Changing Remote on an open server closes it, sets Remote and opens it again, keeping the
    // network: the next open under the same name skips Network.Open.
    expectInOrder(operations(), {"LcaObjectServer.IsOpen", "LcaObjectServer.Close",
                                 "LcaObjectServer.Remote=", "LcaObjectServer.Open"});
    EXPECT_TRUE(api->Remote());
    EXPECT_TRUE(shell::g_ObjectServerOpen);
    EXPECT_TRUE(shell::g_NetworkOpen);
    faults().clear();
    api->setNetworkName(kDemo);
    EXPECT_EQ(count("Network.Open"), 0);

    // A closed server stays closed.
    process.server().Close();
    // With the server already closed, the let does not open it.
    api->setRemote(false);
    EXPECT_FALSE(shell::g_ObjectServerOpen);
    EXPECT_FALSE(process.server().IsOpen());
}

TEST_F(NetworkOpenTest, RemoteErrorsReachTheDirectorUnchanged) {
    // An error from the Remote get passes through with its own number and text, not wrapped as
    // 20006.
    faults().raise("LcaObjectServer.Remote", "", 777, "remote get failed", Times::Once);
    try {
        api->Remote();
        FAIL() << "no error";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, 777);
        EXPECT_EQ(e.description, "remote get failed");
    }
}

} // namespace
