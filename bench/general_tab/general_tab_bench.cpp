// One refresh of the General tab from held values, on the window model
// alone. Goal: under 2 ms.

#include "bench/general_tab/general_refresh.h"

static void BM_GeneralTab(benchmark::State& state) {
    HeldGeneralTab held;
    bool flip = false;
    for (auto _ : state)
        held.refresh(flip = !flip);
    held.check(state);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GeneralTab)->Unit(benchmark::kMicrosecond);
