#pragma once
// A plug-in process on the demo network, with the shell's module state as a
// director leaves it after naming "WSHP Demo": the object server, the network
// and its system open, both tables filled. Helpers make templates of other
// program IDs and further networks.

#include "demo/seed_demo.h"
#include "platform/lns/lns.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_root.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/screen.h"
#include "shell/command_table.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/temp_root.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace shell_test {

class CommandRegistrationTest : public ::testing::Test {
  protected:
    CommandRegistrationTest() : process(demo.server()) {
        shell::InitCommandTable();
        shell::InitResourceTable();
        shell::g_ObjectServer = demo.server();
        shell::g_Network = demo.network();
        shell::g_System = demo.system();
        shell::g_NetworkOpen = true;
        dialogs = std::make_shared<platform::ui::ScriptedFileDialogs>();
        previousDialogs = platform::ui::setFileDialogService(dialogs);
    }
    ~CommandRegistrationTest() override { platform::ui::setFileDialogService(previousDialogs); }

    platform::ui::ScriptedMessageBoxes& boxes() { return process.boxes(); }
    platform::lns::LcaObjectServer& server() { return *demo.server(); }
    std::shared_ptr<platform::lns::DeviceTemplates> templates() {
        return demo.system()->TemplateLibrary()->DeviceTemplates();
    }
    std::shared_ptr<platform::lns::DeviceTemplate> demoTemplate() {
        return templates()->Item(demo::kDemoTemplateName);
    }

    // A template like the demo's, under another name and program ID.
    std::shared_ptr<platform::lns::DeviceTemplate>
    addTemplate(const std::shared_ptr<platform::lns::DeviceTemplates>& into, const std::string& name,
                const std::string& programId) {
        auto iface = demoTemplate()->deviceInterface();
        iface.programId = programId;
        auto made = into->Add(name, 1);
        made->importInterface(iface);
        return made;
    }

    // A further network of the demo's object server, its system open.
    struct Net {
        std::shared_ptr<platform::lns::Network> network;
        std::shared_ptr<platform::lns::System> system;
    };
    Net addNetwork(const std::string& name) {
        Net net;
        net.network = server().createNetwork(name, name + " System");
        net.network->Open();
        net.system = net.network->Systems()->Item(1);
        net.system->Open();
        return net;
    }

    // The demo XIF file in the system's XIF folder, and its .XFB.
    std::filesystem::path demoXif() {
        return platform::runtime::toNativePath(demo.system()->XifFolder()) / demo::kDemoXifFileName;
    }
    std::filesystem::path lonWorks() { return platform::runtime::lonWorksFolder(); }

    test_support::DemoDevice demo;
    PlugInProcess process;
    std::shared_ptr<platform::ui::ScriptedFileDialogs> dialogs;
    std::shared_ptr<platform::ui::FileDialogService> previousDialogs;
};

// The plug-in's application of the Configure command in a collection.
inline std::shared_ptr<platform::lns::ComponentApp> ownApp(platform::lns::ComponentApps& apps) {
    for (int i = 1; i <= apps.Count(); ++i) {
        auto app = apps.Item(i);
        if (app->ProgId() == shell::kProgId && app->CommandId() == 13)
            return app;
    }
    return nullptr;
}

} // namespace shell_test
