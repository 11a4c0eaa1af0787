// One refresh of the Device Setup, Input/Output and Jumpers tabs from held
// values, on the window model alone. Goal: under 2 ms each.

#include "bench/data_tabs/held_window.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"

using namespace main_window;

static void BM_DeviceSetupTab(benchmark::State& state) {
    HeldWindow held;
    held.refresh(state, form::kTabDeviceSetup, refreshDeviceSetupTab);
}
BENCHMARK(BM_DeviceSetupTab)->Unit(benchmark::kMicrosecond);

static void BM_InputOutputTab(benchmark::State& state) {
    HeldWindow held;
    held.refresh(state, form::kTabInputOutput, refreshInputOutputTab);
}
BENCHMARK(BM_InputOutputTab)->Unit(benchmark::kMicrosecond);

static void BM_JumpersTab(benchmark::State& state) {
    HeldWindow held;
    held.refresh(state, form::kTabJumpers, refreshJumpersTab);
}
BENCHMARK(BM_JumpersTab)->Unit(benchmark::kMicrosecond);
