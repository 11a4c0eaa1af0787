// One refresh of the General tab from held values with the Qt window shown
// and kept in step (offscreen). Goal: under 2 ms.

#include "bench/general_tab/general_refresh.h"
#include "platform/ui/qt/qt_front_end.h"

#include <QApplication>
#include <cstdlib>

static void BM_GeneralTabShown(benchmark::State& state) {
    platform::ui::qt::QtFrontEnd::ensureApplication();
    platform::ui::qt::QtFrontEnd frontEnd;
    HeldWindow held;
    held.window.Show();
    prepareGeneralTab(held);
    bool flip = false;
    for (auto _ : state) {
        refreshGeneralOnce(held, flip = !flip);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    held.window.Unload();
}
BENCHMARK(BM_GeneralTabShown)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
