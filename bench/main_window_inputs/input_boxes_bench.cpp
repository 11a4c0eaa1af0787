// One Validate of an input box on the demo device: a temperature row of the
// Device Setup tab (txtCP(9)) and the occupied cooling setpoint box, each in
// range and accepted, so the run is the check and one write. The
// ObjectServerShare runs replay the object-server calls the same Validate
// makes, straight on the objects, so the difference is the window's and the
// point class's own share.

#include "main_window/control/cp_boxes.h"
#include "main_window/control/setpoint_boxes.h"
#include "platform/lns/lns.h"
#include "tests/support/demo/demo_window.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using World = test_support::StandaloneDemoWindow;

World& world() {
    static World w;
    return w;
}

const main_window::SetpointBox& occupiedCooling() {
    return main_window::setpointBoxes()[0];
}

// Two texts in range that pass every check, taken in turn so every run writes.
struct Texts {
    const char* a;
    const char* b;
};

void validateCp(int index, bool& flip, Texts t) {
    auto& w = world();
    w.window->text("txtCP", index).setText((flip = !flip) ? t.a : t.b);
    main_window::validateCpBox(w.window->window, index);
}

void validateSetpoint(bool& flip, Texts t) {
    auto& w = world();
    w.window->text(occupiedCooling().box.name, 2).setText((flip = !flip) ? t.a : t.b);
    main_window::validateSetpointBox(w.window->window, occupiedCooling(), 2);
}

constexpr Texts kLowTempTexts{"20.0", "21.0"};
constexpr Texts kSetpointTexts{"76.0", "77.0"};

void BM_ValidateCpRow(benchmark::State& state) {
    auto& faults = world().window->demo.server()->faults();
    bool flip = false;
    for (auto _ : state) {
        validateCp(9, flip, kLowTempTexts);
        faults.clearCalls();
    }
}
BENCHMARK(BM_ValidateCpRow)->Unit(benchmark::kMicrosecond);

void BM_ValidateSetpointBox(benchmark::State& state) {
    auto& faults = world().window->demo.server()->faults();
    bool flip = false;
    for (auto _ : state) {
        validateSetpoint(flip, kSetpointTexts);
        faults.clearCalls();
    }
}
BENCHMARK(BM_ValidateSetpointBox)->Unit(benchmark::kMicrosecond);

// The calls one run of validate makes, replayed on the objects themselves;
// a put sends the text the device holds after the run.
void replayShare(benchmark::State& state, const std::string& member, const std::function<void()>& validate) {
    auto& w = world();
    auto& faults = w.window->demo.server()->faults();
    faults.clearCalls();
    validate();
    const auto calls = faults.calls();
    faults.clearCalls();
    const auto* point = demo::findDemoPoint(member);
    auto iface = w.window->demo.device()->Interface();
    auto nvs = iface->NetworkVariables();
    auto cp = iface->LonMarkObjects()->Item(point->objectIndex)->ConfigProperties()->Item(point->deviceName);
    const std::string text = cp->Value();
    std::vector<std::function<void()>> replay;
    for (const auto& call : calls) {
        const auto& op = call.operation;
        if (op == "ConfigProperty.Value")
            replay.push_back([cp] { benchmark::DoNotOptimize(cp->Value()); });
        else if (op == "ConfigProperty.FormatName")
            replay.push_back([cp] { benchmark::DoNotOptimize(cp->FormatName()); });
        else if (op == "ConfigProperty.Value=")
            replay.push_back([cp, text] { cp->setValue(text); });
        else if (op == "NetworkVariable.FormatName")
            replay.push_back(
                [nv = nvs->Item(call.objectName)] { benchmark::DoNotOptimize(nv->FormatName()); });
    }
    for (auto _ : state) {
        for (const auto& call : replay)
            call();
        faults.clearCalls();
    }
    state.counters["lns_calls"] = static_cast<double>(calls.size());
    state.counters["replayed"] = static_cast<double>(replay.size());
}

void BM_ObjectServerShareCpRow(benchmark::State& state) {
    bool flip = false;
    replayShare(state, "nciLowTempProtGL", [&] { validateCp(9, flip, kLowTempTexts); });
}
BENCHMARK(BM_ObjectServerShareCpRow)->Unit(benchmark::kMicrosecond);

void BM_ObjectServerShareSetpointBox(benchmark::State& state) {
    bool flip = false;
    replayShare(state, "nciSetpoints", [&] { validateSetpoint(flip, kSetpointTexts); });
}
BENCHMARK(BM_ObjectServerShareSetpointBox)->Unit(benchmark::kMicrosecond);

} // namespace
