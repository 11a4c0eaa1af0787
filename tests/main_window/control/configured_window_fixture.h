#pragma once
// The real main window on the seeded demo network: the shell's module state
// holds the demo's object server, network and system as a director's
// networkName leaves them, the plug-in's resource folder is in the catalog,
// and the boxes the road writes exist even before their tabs declare them.

#include "main_window/control/f_main.h"
#include "platform/lns/lns.h"
#include "platform/ui/controls.h"
#include "shell/command_table.h"
#include "shell/f_main_access.h"
#include "shell/module_state.h"
#include "shell/resource_catalog_check.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/main_window_fixture.h"

#include <algorithm>
#include <string>

class ConfiguredWindowTest : public MainWindowTest {
  public:
    ConfiguredWindowTest() {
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

    main_window::FMain& window() {
        auto& w = dynamic_cast<main_window::FMain&>(shell::fMain());
        addIfMissing<platform::ui::TextBox>(w, "txtDeviceTemplate", 2);
        addIfMissing<platform::ui::TextBox>(w, "txtSPID", 2);
        addIfMissing<platform::ui::PictureBox>(w, "picSingleCompressorSystem", 0, 16000);
        addIfMissing<platform::ui::PictureBox>(w, "picDualCompressorSystem", 0, 60);
        return w;
    }

    void putResourcesInCatalog() { ASSERT_TRUE(shell::AddResourcesToCatalog()); }

    // A Configure command for the demo device, as the shell hands it on.
    void configure() {
        auto device = demo.device();
        window().ProcessDeviceCommand(device, shell::SupportedCommands[0]);
    }

    platform::lns::FaultInjector& faults() { return demo.server()->faults(); }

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

    test_support::DemoDevice demo;

  private:
    template <class T>
    static void addIfMissing(main_window::FMain& w, const char* name, int tab, float left = 0) {
        if (w.find(name))
            return;
        w.add<T>(name, -1, &w.tabData, tab).setLeft(left);
    }
};
