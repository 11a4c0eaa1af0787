// Dispatch cost of the event loop: posted events and timer ticks per second.

#include "platform/ui/controls.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace platform::ui;

// Each iteration posts batch callbacks and one DoEvents runs them. Items processed is iterations
// times batch; for example, 1000 iterations at a batch of 100 give 100000.
static void BM_PostedEvents(benchmark::State& state) {
    VirtualClockScope time;
    const int batch = static_cast<int>(state.range(0));
    long counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            eventLoop().post([&counter] { ++counter; });
        DoEvents();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * batch);
}
BENCHMARK(BM_PostedEvents)->Arg(1)->Arg(100)->Arg(1000);

static void BM_TimerTicks(benchmark::State& state) {
    VirtualClockScope time;
    Form form("frmBench");
    const int timers = static_cast<int>(state.range(0));
    long ticks = 0;
    // The timers form one control array "tmr" with indices 0 to timers-1. All have an interval of
    // 1 and share one handler.
    for (int i = 0; i < timers; ++i) {
        auto& t = form.add<Timer>("tmr", i);
        t.setInterval(1);
        t.setEnabled(true);
    }
    form.array("tmr").events().Timer = [&ticks](int) { ++ticks; };
    form.Load();
    for (auto _ : state) {
        time.advance(1);
        DoEvents();
    }
    benchmark::DoNotOptimize(ticks);
    // Items are the ticks the handler actually counted, not iterations times timers.
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_TimerTicks)->Arg(1)->Arg(3)->Arg(50);

// A tick that yields (a refresh with its DoEvents) while other timers wait.
static void BM_NestedWait(benchmark::State& state) {
    VirtualClockScope time;
    Form form("frmBench");
    auto& poll = form.add<Timer>("tmrPoll");
    poll.setInterval(10);
    poll.setEnabled(true);
    // The handler calls DoEvents itself, so every tick runs a nested dispatch inside the outer
    // one.
    poll.events().Timer = [](int) { DoEvents(); };
    form.Load();
    // runFor(10) matches the interval of 10, so each iteration covers one tick period.
    for (auto _ : state)
        time.runFor(10);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_NestedWait);
