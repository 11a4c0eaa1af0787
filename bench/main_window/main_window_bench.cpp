// The main window's own costs: building the form model with all its controls,
// creating and showing its Qt window (offscreen), and one poll tick of an
// inactive window on the demo device beside the object server's share of it
// (the device model's ReadDevice(99) alone), and one tick of the active,
// shown window for each tab beside its read. The resident memory of the
// process with the configured window shown is reported as a counter, and
// the wake-ups and CPU time per second of the shown window while it waits,
// offscreen and on an X display. Nothing records object-server calls while
// a figure is taken.

#include "bench/main_window/configured_window.h"
#include "main_window/form/main_form.h"
#include "platform/lns/lns.h"
#include "platform/process/child_process.h"
#include "platform/ui/event_loop.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

using bench_window::configured;
using bench_window::world;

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
// loop, as the program waits for the user, in a process of its own
// (idle_window_probe) on the Qt platform of the row: offscreen, and xcb on
// the X display DISPLAY names (left out when it names none). Counters: its
// wake-ups a second (every context switch of any of its threads, the
// voluntary and involuntary ones also apart) and its CPU time a second.
// Argument: the poll interval in ms, 0 for polling stopped (the pure wait
// between polls).
constexpr int kIdleSpanMs = 8000;
constexpr const char* kPlatforms[] = {"offscreen", "xcb"};

void BM_IdleWindowWakeups(benchmark::State& state) {
    const char* platform = kPlatforms[state.range(0)];
    const auto pollMs = state.range(1);
    state.SetLabel(platform);
    test_support::TempRoot scratch;
    const auto figures = scratch.path() / "idle.txt";
    // The probe takes the platform from its environment, which it inherits.
    const char* own = std::getenv("QT_QPA_PLATFORM");
    const std::string saved = own ? own : "";
    ::setenv("QT_QPA_PLATFORM", platform, 1);
    double voluntary = 0, involuntary = 0, cpuMs = 0, seconds = 0;
    for (auto _ : state) {
        auto probe = platform::process::ChildProcess::start(
            IDLE_WINDOW_PROBE, {std::to_string(pollMs), std::to_string(kIdleSpanMs), figures.string()});
        const int code = probe.wait();
        std::ifstream in(figures);
        if (code != 0 || !(in >> voluntary >> involuntary >> cpuMs >> seconds) || seconds <= 0) {
            const std::string why = "the probe found no figures (exit code " + std::to_string(code) + ")";
            state.SkipWithError(why.c_str());
            break;
        }
    }
    if (own)
        ::setenv("QT_QPA_PLATFORM", saved.c_str(), 1);
    else
        ::unsetenv("QT_QPA_PLATFORM");
    if (seconds <= 0)
        return;
    state.counters["wakeups_per_s"] = (voluntary + involuntary) / seconds;
    state.counters["voluntary_per_s"] = voluntary / seconds;
    state.counters["involuntary_per_s"] = involuntary / seconds;
    state.counters["cpu_ms_per_s"] = cpuMs / seconds;
}
// The xcb rows only where DISPLAY names an X display: without one they have
// nothing to measure, and a row that cannot run would read as a failure.
const auto* const kIdleWindowWakeups =
    benchmark::RegisterBenchmark("BM_IdleWindowWakeups", BM_IdleWindowWakeups)
        -> ArgNames({"platform", "poll_ms"}) -> ArgsProduct(
            {std::getenv("DISPLAY") ? std::vector<std::int64_t>{0, 1} : std::vector<std::int64_t>{0},
             {0, 2000, 500}}) -> Iterations(1) -> Unit(benchmark::kMillisecond);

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
