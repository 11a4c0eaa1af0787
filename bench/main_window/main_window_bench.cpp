// The main window's own costs: building the form model with all its controls,
// creating and showing its Qt window (offscreen), and one poll tick of an
// inactive window on the demo device beside the object server's share of it
// (the device model's ReadDevice(99) alone), and one tick of the active
// window for each tab beside its read. The resident memory of the
// process with the configured window shown is reported as a counter.

#include "main_window/control/f_main.h"
#include "main_window/control/settings_file.h"
#include "main_window/form/main_form.h"
#include "platform/lns/lns.h"
#include "platform/process/program_path.h"
#include "platform/runtime/log_sink.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/scripted_message_boxes.h"
#include "shell/command_table.h"
#include "shell/f_main_access.h"
#include "shell/module_state.h"
#include "shell/process_entry.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/temp_root.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// As close to the process start as static initialisation gets.
const auto kProcessStart = std::chrono::steady_clock::now();

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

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

World& world() {
    static World w;
    return w;
}

void BM_CreateAndShowQtWindow(benchmark::State& state) {
    world();
    // The first iteration includes the Qt application's start: registered
    // first, it tells how long after the process start the window is shown.
    static double firstShownMs = -1;
    for (auto _ : state) {
        platform::ui::qt::QtFrontEnd frontEnd;
        main_window::FMain window;
        window.Load();
        window.Show();
        QApplication::processEvents();
        if (firstShownMs < 0)
            firstShownMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
                    .count();
        window.Unload();
    }
    state.counters["first_shown_after_start_ms"] = firstShownMs;
}
BENCHMARK(BM_CreateAndShowQtWindow)->Unit(benchmark::kMillisecond);

void BM_BuildFormModel(benchmark::State& state) {
    world();
    std::size_t controls = 0;
    for (auto _ : state) {
        platform::ui::Form form("fMain");
        main_window::form::buildMainForm(form);
        controls = form.controls().size();
        benchmark::DoNotOptimize(controls);
    }
    state.counters["controls"] = static_cast<double>(controls);
}
BENCHMARK(BM_BuildFormModel)->Unit(benchmark::kMillisecond);

// The demo device configured on the real window, hidden, polling.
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
    }
    test_support::DemoDevice demo;
    main_window::FMain* window = nullptr;
};

Configured& configured() {
    static Configured c;
    return c;
}

void BM_InactivePollTick(benchmark::State& state) {
    auto& c = configured();
    c.window->m_FormActive = false;
    // Polling: the tick runs as the event loop would run it.
    c.window->tmrOverview.setEnabled(true);
    for (auto _ : state)
        c.window->tmrOverview.fire();
    c.window->tmrOverview.setEnabled(false);
}
BENCHMARK(BM_InactivePollTick)->Unit(benchmark::kMillisecond);

void BM_InactivePollObjectServerShare(benchmark::State& state) {
    auto& c = configured();
    for (auto _ : state)
        c.window->m_DeviceModel()->ReadDevice(99);
}
BENCHMARK(BM_InactivePollObjectServerShare)->Unit(benchmark::kMillisecond);

// One poll tick of the active window with tab N shown (read mode N and that
// tab's block), model only, beside the object server's share of it (the
// device model's ReadDevice(N) alone).
void BM_ActivePollTick(benchmark::State& state) {
    auto& c = configured();
    c.window->tabData.setTab(static_cast<int>(state.range(0)));
    c.window->m_FormActive = true;
    c.window->tmrOverview.setEnabled(true);
    for (auto _ : state)
        c.window->tmrOverview.fire();
    c.window->tmrOverview.setEnabled(false);
    c.window->m_FormActive = false;
}
BENCHMARK(BM_ActivePollTick)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_ActivePollObjectServerShare(benchmark::State& state) {
    auto& c = configured();
    for (auto _ : state)
        c.window->m_DeviceModel()->ReadDevice(static_cast<std::int16_t>(state.range(0)));
}
BENCHMARK(BM_ActivePollObjectServerShare)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_ResidentMemoryWithWindowShown(benchmark::State& state) {
    auto& c = configured();
    static platform::ui::qt::QtFrontEnd frontEnd;
    c.window->Show();
    QApplication::processEvents();
    for (auto _ : state)
        QApplication::processEvents();
    state.counters["resident_MB"] = residentMegabytes();
}
BENCHMARK(BM_ResidentMemoryWithWindowShown)->Iterations(1);

} // namespace
