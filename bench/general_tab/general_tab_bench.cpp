// One refresh of the General tab from held values, on the window model
// alone. Goal: under 2 ms.

#include "bench/general_tab/general_refresh.h"

static void BM_GeneralTab(benchmark::State& state) {
    HeldWindow held;
    prepareGeneralTab(held);
    bool flip = false;
    for (auto _ : state)
        refreshGeneralOnce(held, flip = !flip);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GeneralTab)->Unit(benchmark::kMicrosecond);
