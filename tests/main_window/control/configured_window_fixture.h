#pragma once
// The real main window on the seeded demo network, not yet taken onto the
// device (the Configure command's road does that): the shell's module state
// holds the demo's object server, network and system as a director's
// networkName leaves them, the plug-in's resource folder is in the catalog.

#include "platform/lns/lns.h"
#include "platform/ui/form.h"
#include "shell/command_table.h"
#include "shell/module_state.h"
#include "shell/resource_catalog_check.h"
#include "tests/support/demo/demo_window_test.h"

#include <algorithm>
#include <string>

class ConfiguredWindowTest : public DemoWindowTest {
  public:
    ConfiguredWindowTest() : DemoWindowTest(Binding::None) {
        shell::g_ObjectServer = demo.server();
        shell::g_Network = demo.network();
        shell::g_System = demo.system();
        shell::g_ObjectServerOpen = true;
        shell::g_NetworkOpen = true;
        shell::g_PlugInInstances = 1;
        shell::InitCommandTable();
        shell::InitResourceTable();
    }
    ~ConfiguredWindowTest() override {
        shell::g_ObjectServer.reset();
        shell::g_Network.reset();
        shell::g_System.reset();
        shell::g_ObjectServerOpen = false;
        shell::g_NetworkOpen = false;
        shell::g_PlugInInstances = 0;
        shell::g_CannotConfigure = false;
        shell::g_RemoteClient = false;
        shell::g_CatalogChecked = false;
    }

    // The window the shell holds now (a test may have dropped the first one).
    main_window::FMain& window() { return dynamic_cast<main_window::FMain&>(shell::fMain()); }

    void putResourcesInCatalog() { ASSERT_TRUE(shell::AddResourcesToCatalog()); }

    // A Configure command for the demo device, as the shell hands it on.
    void configure() {
        auto device = demo.device();
        window().ProcessDeviceCommand(device, shell::SupportedCommands[0]);
    }

    platform::lns::FaultInjector& faults() { return demo.server()->faults(); }

    // The toolkit's focus navigation takes a Tab the user presses before any
    // key handler sees it; a Tab that does reach the window's own key handler
    // comes through here.
    void tabToTheKeyHandler() {
        int key = platform::ui::kKeyTab;
        window().events().KeyDown(key, 0);
    }

    // Reads of the space temperature, which every read of the device
    // includes, since the call record was cleared.
    int valueReads() const {
        const auto calls = demo.server()->faults().calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [](const platform::lns::LnsCall& c) {
                return c.operation == "NetworkVariable.Value" && c.objectName == "nvoSpaceTemp";
            }));
    }

    bool logHolds(const std::string& text) {
        auto& list = window().lstLog();
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> boxTitles() {
        std::vector<std::string> titles;
        for (const auto& box : boxes->shown())
            titles.push_back(box.title.empty() ? box.text.substr(0, 30) : box.title);
        return titles;
    }
};
