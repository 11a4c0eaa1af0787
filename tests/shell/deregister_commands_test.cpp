/*
 * Tests removing this plug-in's commands from the object server's component-application lists. It
 * covers the director's register and deregister commands through LNSPlugInAPI, and
 * DeregisterCommands across the server, system and template lists. It also covers RemoveCommand at
 * each of four levels, the offer to remove device templates no device uses, and
 * DeregisterFromAllNetworks, which opens each network itself and leaves every global cleared.
 * Faults are injected through server().faults() by operation and object name, once or always.
 * Message-box answers are queued in order through boxes(), and the recorded calls and shown boxes
 * are checked afterwards.
 */
#include "platform/automation/class_factory.h"
#include "platform/lns/lns_errors.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/message_box.h"
#include "shell/deregister_commands.h"
#include "shell/f_progress.h"
#include "shell/lns_plugin_api.h"
#include "shell/register_commands.h"
#include "tests/support/shell/registration_fixture.h"

#include <map>

namespace {

using namespace platform::lns;
using platform::ui::MsgBoxResult;
using shell_test::ownApp;

// This plug-in's ProgID; only entries carrying it count as ours.
constexpr const char* kProgId = "VANTORX_WSHP_TQ5M.LNSPlugInAPI";

class DeregisterCommandsTest : public shell_test::CommandRegistrationTest {
  protected:
    // Registers through the shell on the system that is open, answering No.
    void registerHere() {
        // Queues No as the next message-box answer before registering; as an ASSERT in a helper, a
        // failure only returns from here.
        boxes().answer(MsgBoxResult::No);
        ASSERT_TRUE(shell::RegisterCommands());
    }

    // Counts entries, from index 1 to Count(), that carry both this plug-in's ProgID and the given
    // command id.
    static int countOwn(ComponentApps& apps, std::int32_t commandId) {
        int n = 0;
        for (int i = 1; i <= apps.Count(); ++i)
            if (apps.Item(i)->ProgId() == kProgId && apps.Item(i)->CommandId() == commandId)
                ++n;
        return n;
    }
};

TEST_F(DeregisterCommandsTest, TheDirectorsRegisterAndDeregisterCommands) {
    shell::RegisterAutomationClasses();
    // Creates the API object through the class factory by ProgID, after the automation classes
    // were registered on the line above.
    auto ref = platform::automation::CreateObject(kProgId);
    auto* api = ref.as<shell::LNSPlugInAPI>();
    shell::g_Network = demo.network();
    shell::g_System = demo.system();

    boxes().answer(MsgBoxResult::Yes);
    // Command 50 registers: the demo template gains one entry of ours with command 13; command 51
    // then empties its list.
    api->SendCommand(50, 7, "WSHP Demo/Subsystem 1/WSHP-1");
    EXPECT_EQ(countOwn(*demoTemplate()->ComponentApps(), 13), 1);
    api->SendCommand(51, 7, "WSHP Demo/Subsystem 1/WSHP-1");
    EXPECT_EQ(demoTemplate()->ComponentApps()->Count(), 0);

    // A registration that fails reaches the director as 20000, with the
    // refusal that stopped it.
    server().faults().raise("ComponentApps.Add", "", platform::lns::kErrInvalidValue, "Name refused");
    try {
        // The injected refusal on ComponentApps.Add must surface as a PlatformError with number
        // 20000, the refusal's text after a fixed prefix, and the plug-in's name as source.
        api->SendCommand(50, 7, "");
        ADD_FAILURE() << "no error";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, 20000);
        EXPECT_EQ(e.description, "Unable to register Supported Commands: Name refused");
        EXPECT_EQ(e.source, "Orvane VANTORX_WSHP TQ5M Plug-In");
    }
    // The progress form is unloaded even after the failure.
    EXPECT_FALSE(shell::fProgress().loaded());
    ref.Release();
}

TEST_F(DeregisterCommandsTest, EveryApplicationOfOursWithTheCommandGoesWhateverItsObjectType) {
    registerHere();
    auto apps = demoTemplate()->ComponentApps();
    // Ours with command 13 goes even on object type 28; another plug-in's entry and ours with
    // command 14 stay.
    apps->Add("Ours on LonMark objects", kProgId, 28)->setCommandId(13);
    apps->Add("Other Configure", "Other.PlugIn", 7)->setCommandId(13);
    apps->Add("Ours, another command", kProgId, 7)->setCommandId(14);
    auto systemApps = demo.system()->ComponentApps();
    // On the system list both of our command-50 entries go, whatever their object type, while the
    // other plug-in's stays.
    systemApps->Add("Register", kProgId, 0)->setCommandId(50);
    systemApps->Add("Register again", kProgId, 5)->setCommandId(50);
    systemApps->Add("Other Register", "Other.PlugIn", 0)->setCommandId(50);

    // False as the first argument asks for no template offers; true as the second lets the server
    // list be cleaned too, as TheServerLevelIsLeftAloneWhenAsked shows.
    shell::DeregisterCommands(false, true);
    EXPECT_EQ(countOwn(*apps, 13), 0);
    EXPECT_EQ(apps->Count(), 2);
    EXPECT_EQ(apps->Item(1)->Name(), "Other Configure");
    EXPECT_EQ(apps->Item(2)->Name(), "Ours, another command");
    ASSERT_EQ(systemApps->Count(), 1);
    EXPECT_EQ(systemApps->Item(1)->Name(), "Other Register");
    // The mouse pointer must be back to Default once the work is done.
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::MousePointer::Default);
}

TEST_F(DeregisterCommandsTest, RemoveCommandAtEachLevel) {
    // Level 4 is the list on the template's WSHP LonMark object.
    auto lonMarkApps = demoTemplate()->Interface()->LonMarkObjects()->Item("WSHP")->ComponentApps();
    struct Case {
        std::int32_t level;
        std::shared_ptr<ComponentApps> apps;
        std::string lonMarkObject;
    } cases[] = {
        {1, server().ComponentApps(), ""},
        {2, demo.system()->ComponentApps(), ""},
        {3, demoTemplate()->ComponentApps(), ""},
        {4, lonMarkApps, "WSHP"},
    };
    for (const auto& c : cases) {
        c.apps->Add("Ours", kProgId, 7)->setCommandId(13);
        c.apps->Add("Theirs", "Other.PlugIn", 7)->setCommandId(13);
    }
    for (const auto& c : cases) {
        // Levels 1 to 4 pick the server, system, template and LonMark-object lists; only this
        // plug-in's entry goes from each.
        shell::RemoveCommand(c.level, 13, "80C4E15503040430", c.lonMarkObject);
        ASSERT_EQ(c.apps->Count(), 1) << c.level;
        EXPECT_EQ(c.apps->Item(1)->Name(), "Theirs") << c.level;
    }
    // A template that cannot be found, an unknown level: nothing happens.
    shell::RemoveCommand(3, 13, "80C4E1550304043F", "");
    shell::RemoveCommand(7, 13, "80C4E15503040430", "");
}

TEST_F(DeregisterCommandsTest, TheServerLevelIsLeftAloneWhenAsked) {
    // Moves the first supported command's registration to level 1 so the server list holds it; the
    // second argument then decides whether that list is cleaned.
    shell::SupportedCommands[0].RegisterLevel = 1;
    auto serverApps = server().ComponentApps();
    serverApps->Add("Ours", kProgId, 7)->setCommandId(13);
    shell::DeregisterCommands(false, false);
    EXPECT_EQ(serverApps->Count(), 1);
    shell::DeregisterCommands(false, true);
    EXPECT_EQ(serverApps->Count(), 0);
}

TEST_F(DeregisterCommandsTest, AnApplicationThatCannotBeReadStays) {
    auto apps = demoTemplate()->ComponentApps();
    apps->Add("Unreadable ProgID", kProgId, 7)->setCommandId(13);
    apps->Add("Unreadable command", kProgId, 7)->setCommandId(13);
    apps->Add("Readable", kProgId, 7)->setCommandId(13);
    // Reading the ProgID or command id of these two entries always fails, so they cannot be
    // matched and stay; only the readable one is removed.
    server().faults().raise("ComponentApp.ProgId", "Unreadable ProgID", 5, "fails", Times::Always);
    server().faults().raise("ComponentApp.CommandId", "Unreadable command", 5, "fails", Times::Always);
    shell::DeregisterCommands(false, true);
    ASSERT_EQ(apps->Count(), 2);
    EXPECT_EQ(apps->Item(1)->Name(), "Unreadable ProgID");
    EXPECT_EQ(apps->Item(2)->Name(), "Unreadable command");
}

TEST_F(DeregisterCommandsTest, UnusedTemplatesAreOfferedInAnInteractiveDeregistration) {
    // Templates with no devices: Unused 31 and 32 are offered; Uncounted 33 is not, because its
    // device count cannot be read, and Not ours is not offered either.
    addTemplate(templates(), "Unused 31", "80C4E15503040431");
    addTemplate(templates(), "Unused 32", "80C4E15503040432");
    addTemplate(templates(), "Uncounted 33", "80C4E15503040433");
    addTemplate(templates(), "Not ours", "80C4E15503040441");
    server().faults().raise("DeviceTemplate.AppDevices", "Uncounted 33", 5, "fails", Times::Always);

    // Not interactive: nothing is asked.
    shell::DeregisterCommands(true, true);
    EXPECT_TRUE(boxes().shown().empty());

    // With g_ShowProgress set the deregistration asks; the first Remove fails once with a database
    // error.
    shell::g_ShowProgress = true;
    server().faults().raise("DeviceTemplates.Remove", "", platform::lns::kErrDatabase, "locked", Times::Once);
    boxes().answer(MsgBoxResult::Yes); // 31: the removal fails
    boxes().answer(MsgBoxResult::OK);
    boxes().answer(MsgBoxResult::Yes); // 32
    shell::DeregisterCommands(true, true);

    std::vector<std::string> texts;
    for (const auto& box : boxes().shown())
        texts.push_back(box.text);
    const std::string unused =
        "' is no longer referenced by any device in the current network. Do you want to "
        "remove the device template from the template library?";
    EXPECT_EQ(texts, (std::vector<std::string>{"The device template 'Unused 31" + unused,
                                               "Unable to remove the device template: Unused 31",
                                               "The device template 'Unused 32" + unused}));
    EXPECT_EQ(boxes().shown()[0].title, "LNS Plug-In for VANTORX WSHP-TQ5M");
    EXPECT_EQ(boxes().shown()[0].icon, platform::ui::MsgBoxIcon::Exclamation);
    EXPECT_EQ(boxes().shown()[1].icon, platform::ui::MsgBoxIcon::Critical);
    // Five templates, the demo's and the four added, less Unused 32 leave 4; Unused 31 stays
    // because its removal failed.
    EXPECT_EQ(templates()->Count(), 4);
    EXPECT_NO_THROW(templates()->Item("Unused 31"));
    EXPECT_THROW(templates()->Item("Unused 32"), platform::runtime::PlatformError);
}

// The walk of a deregistration from every network, on three networks with
// the plug-in registered in each.
class AllNetworksTest : public DeregisterCommandsTest {
  protected:
    // Builds two more networks on their own interfaces, with Third OffNet, and registers the
    // plug-in in each and in the demo network. It adds a server-level entry, then closes
    // everything and clears the recorded calls, so tests see only the walk's own calls.
    AllNetworksTest() {
        server().addNetworkInterface("LON1");
        server().addNetworkInterface("LON2");
        second = addNetwork("Second");
        third = addNetwork("Third");
        addTemplate(second.system->TemplateLibrary()->DeviceTemplates(), "Second WSHP", "80C4E15503040431");
        addTemplate(third.system->TemplateLibrary()->DeviceTemplates(), "Third WSHP", "80C4E1550304043F");
        second.system->NetworkServiceDevice()->setNetworkInterface(
            server().NetworkInterfaces()->Item("LON1"));
        third.system->NetworkServiceDevice()->setNetworkInterface(server().NetworkInterfaces()->Item("LON2"));
        third.system->setManagementMode(kManagementOffNet);
        for (auto* net : {&second, &third}) {
            shell::g_System = net->system;
            registerHere();
        }
        registerHereOnDemo();
        server().ComponentApps()->Add("Ours on the server", kProgId, 7)->setCommandId(13);
        // The walk opens everything itself, as a process started by hand.
        shell::g_System.reset();
        shell::g_Network.reset();
        shell::g_ObjectServer.reset();
        for (auto* net : {&second, &third}) {
            net->system->Close();
            net->network->Close();
        }
        demo.system()->Close();
        demo.network()->Close();
        server().Close();
        server().faults().clearCalls();
    }
    void registerHereOnDemo() {
        shell::g_System = demo.system();
        registerHere();
    }

    struct Seen {
        int ourApps = 0;
        std::string networkInterface;
        // -1 marks a mode never read.
        std::int16_t mode = -1;
    };
    // What each network's database holds after the walk.
    std::map<std::string, Seen> inspect() {
        // Opens the server and each network's first system, counts our command-13 entries across
        // all its templates, reads its interface and mode, then closes the system and network
        // again.
        std::map<std::string, Seen> seen;
        server().Open();
        auto networks = server().Networks();
        for (int n = 1; n <= networks->Count(); ++n) {
            auto network = networks->Item(n);
            network->Open();
            auto system = network->Systems()->Item(1);
            system->Open();
            Seen s;
            auto templates = system->TemplateLibrary()->DeviceTemplates();
            for (int t = 1; t <= templates->Count(); ++t)
                s.ourApps += countOwn(*templates->Item(t)->ComponentApps(), 13);
            auto iface = system->NetworkServiceDevice()->NetworkInterface();
            // A system without an interface reads as the empty name.
            s.networkInterface = iface ? iface->Name() : "";
            s.mode = system->ManagementMode();
            seen[network->Name()] = s;
            system->Close();
            network->Close();
        }
        return seen;
    }

    Net second, third;
};

TEST_F(AllNetworksTest, EveryNetworkLosesOurCommandsAndKeepsItsInterfaceAndMode) {
    shell::DeregisterFromAllNetworks(false);
    // The walk leaves the object server, network and system globals cleared and the server closed.
    EXPECT_FALSE(shell::g_ObjectServer);
    EXPECT_FALSE(shell::g_Network);
    EXPECT_FALSE(shell::g_System);
    EXPECT_FALSE(server().IsOpen());

    auto seen = inspect();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen["WSHP Demo"].ourApps, 0);
    EXPECT_EQ(seen["WSHP Demo"].networkInterface, "");
    EXPECT_EQ(seen["WSHP Demo"].mode, kManagementOnNet);
    EXPECT_EQ(seen["Second"].ourApps, 0);
    EXPECT_EQ(seen["Second"].networkInterface, "LON1");
    EXPECT_EQ(seen["Second"].mode, kManagementOffNet);
    EXPECT_EQ(seen["Third"].ourApps, 0);
    EXPECT_EQ(seen["Third"].networkInterface, "LON2");
    EXPECT_EQ(seen["Third"].mode, kManagementOffNet);
    EXPECT_EQ(server().ComponentApps()->Count(),
              1); // level 3 entry: the server list is not ours to clean here
}

TEST_F(AllNetworksTest, AFailedEngineeredOpenFallsBackToTheInterfaceAndWritesNoOtherMode) {
    // The demo system is OnNet, Second and Third OffNet; Second fails to open
    // in engineered mode.
    server().faults().raise("System.Open", "Second System", platform::lns::kErrNotOpen, "no interface",
                            Times::Once);
    shell::DeregisterFromAllNetworks(false);

    // Every ManagementMode write is recorded by object name; exactly one per system, in walk
    // order, shows the failed engineered open of Second added no other.
    std::vector<std::string> modesWritten;
    for (const auto& call : server().faults().calls())
        if (call.operation == "System.ManagementMode=")
            modesWritten.push_back(call.objectName);
    EXPECT_EQ(modesWritten, (std::vector<std::string>{"WSHP Demo", "Second System", "Third System"}));

    auto seen = inspect();
    EXPECT_EQ(seen["Second"].ourApps, 0);
    EXPECT_EQ(seen["Second"].networkInterface, "LON1");
    EXPECT_EQ(seen["Second"].mode, kManagementOffNet);
    EXPECT_EQ(seen["Third"].networkInterface, "LON2");
}

TEST_F(AllNetworksTest, ANetworkThatCannotBeOpenedIsSkipped) {
    // Second's network fails to open once and Third's system always fails, so both are skipped and
    // keep their entry, while the demo network is still cleaned.
    server().faults().raise("Network.Open", "Second", platform::lns::kErrDatabase, "locked", Times::Once);
    server().faults().raise("System.Open", "Third System", platform::lns::kErrNotOpen, "no", Times::Always);
    shell::g_ShowProgress = true;
    shell::DeregisterFromAllNetworks(false);
    // The progress form is unloaded after the walk despite the skips.
    EXPECT_FALSE(shell::fProgress().loaded());
    // Cleared so inspect itself can open Second and Third.
    server().faults().clear();
    auto seen = inspect();
    EXPECT_EQ(seen["WSHP Demo"].ourApps, 0);
    EXPECT_EQ(seen["Second"].ourApps, 1);
    EXPECT_EQ(seen["Third"].ourApps, 1);
    EXPECT_EQ(seen["Third"].networkInterface, "LON2");
}

TEST_F(AllNetworksTest, TheExhaustiveModeOffersEachNetworksUnusedTemplates) {
    shell::g_ShowProgress = true;
    boxes().clear();
    boxes().answer(MsgBoxResult::Yes); // Second WSHP
    boxes().answer(MsgBoxResult::No);  // Third WSHP
    // With true, each network's unused template is offered; the demo template has a device and is
    // not, so exactly two boxes are shown.
    shell::DeregisterFromAllNetworks(true);
    ASSERT_EQ(boxes().shown().size(), 2u);
    // rfind at position 0 returning 0 means the text starts with this prefix.
    EXPECT_EQ(boxes().shown()[0].text.rfind("The device template 'Second WSHP' is no longer referenced", 0),
              0u);
    EXPECT_EQ(boxes().shown()[1].text.rfind("The device template 'Third WSHP' is no longer referenced", 0),
              0u);
    EXPECT_FALSE(shell::fProgress().loaded());

    server().Open();
    auto templatesOf = [&](const char* name) {
        auto network = server().Networks()->Item(name);
        network->Open();
        auto system = network->Systems()->Item(1);
        system->Open();
        return system->TemplateLibrary()->DeviceTemplates()->Count();
    };
    EXPECT_EQ(templatesOf("WSHP Demo"), 1); // its template has a device
    EXPECT_EQ(templatesOf("Second"), 0);
    EXPECT_EQ(templatesOf("Third"), 1);
}

// With no networks the walk still opens the object server, reads an empty network count and closes
// it, in exactly this order of calls.
TEST(DeregisterWalkTest, AnObjectServerWithoutNetworksIsOpenedAndClosed) {
    test_support::TempRoot root;
    shell_test::PlugInProcess process;
    shell::DeregisterFromAllNetworks(true);
    std::vector<std::string> operations;
    for (const auto& call : process.server().faults().calls())
        operations.push_back(call.operation);
    EXPECT_EQ(operations, (std::vector<std::string>{"LcaObjectServer.Remote=", "LcaObjectServer.Open",
                                                    "LcaObjectServer.Networks", "Networks.Count",
                                                    "LcaObjectServer.Close"}));
    // The object server global is cleared afterwards.
    EXPECT_FALSE(shell::g_ObjectServer);
}

} // namespace
