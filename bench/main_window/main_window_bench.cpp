// The main window's own costs: building the form model with all its controls,
// creating and showing its Qt window (offscreen), and one poll tick of an
// inactive window on the demo device beside the object server's share of it
// (the device model's ReadDevice(99) alone), and one tick of the active,
// shown window for each tab beside its read. The resident memory of the
// process with the configured window shown is reported as a counter, and
// the wake-ups and CPU time per second of the shown window while it waits.
// Nothing records object-server calls while a figure is taken.

#include "main_window/control/settings_file.h"
#include "main_window/form/main_form.h"
#include "main_window/window/f_main.h"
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
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

// As close to the process start as static initialisation gets.
const auto kProcessStart = std::chrono::steady_clock::now();

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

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
        demo.server()->faults().listen(false);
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
    c.window->setFormActive(false);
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

// One poll tick of the active window with tab N shown, as the program runs
// it: the window shown in Qt (offscreen), read mode N and that tab's block.
// Beside it the object server's share (the device model's ReadDevice(N)).
void BM_ActivePollTick(benchmark::State& state) {
    auto& c = configured();
    platform::ui::qt::QtFrontEnd frontEnd;
    c.window->Show();
    QApplication::processEvents();
    c.window->tabData.setTab(static_cast<int>(state.range(0)));
    c.window->setFormActive(true);
    c.window->tmrOverview.setEnabled(true);
    // Only a shown, active window refreshes; the refresh alone reads the
    // device state, so one tick with the record on tells which path ran.
    auto& faults = c.demo.server()->faults();
    faults.clearCalls();
    c.window->tmrOverview.fire();
    faults.listen(false);
    bool refreshed = false;
    for (const auto& call : faults.calls())
        refreshed = refreshed || call.operation == "AppDevice.State";
    if (!refreshed)
        state.SkipWithError("the tick did not refresh the shown window");
    for (auto _ : state)
        c.window->tmrOverview.fire();
    c.window->tmrOverview.setEnabled(false);
    c.window->setFormActive(false);
    c.window->Hide();
    QApplication::processEvents();
}
BENCHMARK(BM_ActivePollTick)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_ActivePollObjectServerShare(benchmark::State& state) {
    auto& c = configured();
    for (auto _ : state)
        c.window->m_DeviceModel()->ReadDevice(static_cast<std::int16_t>(state.range(0)));
}
BENCHMARK(BM_ActivePollObjectServerShare)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The shown, configured window left alone for kIdleSpanMs inside Qt's own
// loop, as the program waits for the user: wake-ups (voluntary context
// switches of the process) and CPU time per second. Argument: the poll
// interval in ms, 0 for polling stopped (the pure wait between polls).
constexpr int kIdleSpanMs = 2000;

void BM_IdleWindowWakeups(benchmark::State& state) {
    auto& c = configured();
    platform::ui::qt::QtFrontEnd frontEnd;
    c.window->Show();
    QApplication::processEvents();
    c.window->tabData.setTab(0);
    c.window->tmrActivity.setEnabled(false);
    const int pollMs = static_cast<int>(state.range(0));
    c.window->tmrOverview.setEnabled(false);
    if (pollMs > 0) {
        c.window->tmrOverview.setInterval(pollMs);
        c.window->tmrOverview.setEnabled(true);
    }
    // The window's first paint and what showing it left behind, not timed.
    {
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();
    }
    double wakeups = 0, cpuMs = 0, seconds = 0;
    for (auto _ : state) {
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        const auto start = std::chrono::steady_clock::now();
        QEventLoop wait;
        QTimer::singleShot(kIdleSpanMs, &wait, &QEventLoop::quit);
        wait.exec();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ::getrusage(RUSAGE_SELF, &after);
        wakeups = static_cast<double>(after.ru_nvcsw - before.ru_nvcsw);
        cpuMs = milliseconds(after.ru_utime) + milliseconds(after.ru_stime) - milliseconds(before.ru_utime) -
                milliseconds(before.ru_stime);
    }
    c.window->tmrOverview.setEnabled(false);
    c.window->Hide();
    QApplication::processEvents();
    state.counters["wakeups_per_s"] = wakeups / seconds;
    state.counters["cpu_ms_per_s"] = cpuMs / seconds;
}
BENCHMARK(BM_IdleWindowWakeups)->Arg(0)->Arg(2000)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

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
