// One refresh of the Device Setup, Input/Output and Jumpers tabs from held
// values with the Qt window shown and kept in step (offscreen). Goal: under
// 2 ms each. The values alternate between two sets, so every refresh changes
// what the widgets show.

#include "bench/data_tabs/held_window.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <cstdlib>

using namespace main_window;

namespace {

void refreshShown(benchmark::State& state, int tab, void (*block)(FMain&, RefreshRule&)) {
    platform::ui::qt::QtFrontEnd::ensureApplication();
    platform::ui::qt::QtFrontEnd frontEnd;
    HeldWindow held;
    held.window.Show();
    held.window.tabData.setTab(tab);
    auto& model = *held.window.m_DeviceModel();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        model.nvoBinaryIn()->setBit8(flip);
        model.nvoBinaryOut()->setBit1(flip);
        model.nciSoftJumpers()->setBit3(flip);
        model.nciOccDiff()->setValue(flip ? 2.5 : 3.5);
        held.window.setCoolDehumidOption(flip ? 1 : 2);
        RefreshRule rule(held.window);
        block(held.window, rule);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

} // namespace

static void BM_DeviceSetupTabShown(benchmark::State& state) {
    refreshShown(state, form::kTabDeviceSetup, refreshDeviceSetupTab);
}
BENCHMARK(BM_DeviceSetupTabShown)->Unit(benchmark::kMicrosecond);

static void BM_InputOutputTabShown(benchmark::State& state) {
    refreshShown(state, form::kTabInputOutput, refreshInputOutputTab);
}
BENCHMARK(BM_InputOutputTabShown)->Unit(benchmark::kMicrosecond);

static void BM_JumpersTabShown(benchmark::State& state) {
    refreshShown(state, form::kTabJumpers, refreshJumpersTab);
}
BENCHMARK(BM_JumpersTabShown)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
