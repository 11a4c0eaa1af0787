#pragma once
// The main window as the benchmarks drive it: the program's world set up
// once (its settings file, the window registered, a Qt application on the
// platform QT_QPA_PLATFORM names, offscreen when it names none, message boxes
// answered), and the demo device configured on the real window, hidden.
// Nothing records object-server calls while a figure is taken.

#include "main_window/control/settings_file.h"
#include "main_window/window/f_main.h"
#include "platform/process/program_path.h"
#include "platform/runtime/log_sink.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/scripted_message_boxes.h"
#include "shell/command_table.h"
#include "shell/f_main_access.h"
#include "shell/module_state.h"
#include "shell/process_entry.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/temp_root.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace bench_window {

struct World {
    World() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::runtime::setLogSink([](const std::string&) {});
        platform::process::setProgramFolder(folder.path());
        std::ofstream(folder.path() / shell::kSettingsFileName, std::ios::binary)
            << main_window::defaultSettingsText();
        main_window::registerMainWindow();
        platform::ui::qt::QtFrontEnd::ensureApplication();
    }
    test_support::TempRoot folder;
    std::shared_ptr<platform::ui::ScriptedMessageBoxes> boxes = platform::ui::ScriptedMessageBoxes::install();
};

inline World& world() {
    static World w;
    return w;
}

struct Configured {
    Configured() {
        world();
        shell::g_ObjectServer = demo.server();
        shell::g_Network = demo.network();
        shell::g_System = demo.system();
        shell::g_RemoteClient = true; // no look-up: the demo's resources are not registered here
        shell::InitCommandTable();
        window = &dynamic_cast<main_window::FMain&>(shell::fMain());
        auto device = demo.device();
        world().boxes->answer(platform::ui::MsgBoxResult::Yes);
        window->ProcessDeviceCommand(device, shell::SupportedCommands[0]);
        demo.server()->faults().listen(false);
    }
    test_support::DemoDevice demo;
    main_window::FMain* window = nullptr;
};

inline Configured& configured() {
    static Configured c;
    return c;
}

} // namespace bench_window
