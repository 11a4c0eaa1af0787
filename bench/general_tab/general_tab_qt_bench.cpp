// One refresh of the General tab from held values with the Qt window shown
// and kept in step (offscreen). Goal: under 2 ms.

#include "bench/general_tab/general_refresh.h"
#include "platform/ui/qt/qt_front_end.h"

#include <QApplication>
#include <cstdlib>

static void BM_GeneralTabShown(benchmark::State& state) {
    platform::ui::qt::QtFrontEnd::ensureApplication();
    platform::ui::qt::QtFrontEnd frontEnd;
    HeldGeneralTab held;
    held.window.Show();
    bool flip = false;
    for (auto _ : state) {
        held.refresh(flip = !flip);
        QApplication::processEvents();
    }
    held.check(state);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GeneralTabShown)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
