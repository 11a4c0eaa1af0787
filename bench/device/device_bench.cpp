// The device model's reads of the demo device: ReadDevice(99), all 77 points,
// and one read per main-window tab, as time per read and object-server calls
// per read. BM_ObjectServerShare replays the exact object-server calls of a
// ReadDevice(99) without the model and the point classes, on one snapshot as
// the read makes them, so the difference between the two is the plug-in's own
// share of a read. The BM_ReadFloor figures are what the database alone
// needs for the same values (bench/device/read_floor.h).

#include "bench/device/read_floor.h"
#include "demo/seed_demo.h"
#include "device/point_table.h"
#include "device/vantorx_wshp.h"
#include "platform/lns/lns.h"
#include "platform/runtime/log_sink.h"
#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/demo/demo_device.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct World {
    World() {
        platform::runtime::setLogSink([](const std::string&) {});
        model.setDevice(demo.device());
        // The first read switches the two device-byte points to raw for good;
        // every later read is the steady state a poll sees.
        model.ReadDevice(99);
        demo.server()->faults().listen(false);
    }
    std::shared_ptr<platform::ui::ScriptedMessageBoxes> boxes = platform::ui::ScriptedMessageBoxes::install();
    test_support::DemoDevice demo;
    device::VANTORXWSHP model;
};

World& world() {
    static World w;
    return w;
}

std::vector<platform::lns::LnsCall> callsOfRead(std::int16_t mode) {
    auto& w = world();
    w.demo.server()->faults().clearCalls();
    w.model.ReadDevice(mode);
    auto calls = w.demo.server()->faults().calls();
    // The timed reads run as the program's do, with no one listening.
    w.demo.server()->faults().listen(false);
    return calls;
}

void BM_ReadDevice(benchmark::State& state) {
    auto& w = world();
    const auto mode = static_cast<std::int16_t>(state.range(0));
    const auto calls = callsOfRead(mode);
    for (auto _ : state)
        w.model.ReadDevice(mode);
    state.counters["points"] = static_cast<double>(device::readList(mode).size());
    state.counters["lns_calls_per_read"] = static_cast<double>(calls.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(device::readList(mode).size()));
}
BENCHMARK(BM_ReadDevice)->Arg(99)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// The object-server calls of one ReadDevice(99), made straight on the
// objects the points are bound to.
void BM_ObjectServerShare(benchmark::State& state) {
    auto& w = world();
    auto device = w.demo.device();
    auto iface = device->Interface();
    std::map<std::string, std::shared_ptr<platform::lns::NetworkVariable>> variables;
    std::map<std::string, std::shared_ptr<platform::lns::ConfigProperty>> properties;
    for (const auto& point : device::pointTable()) {
        const std::string name(point.deviceName);
        if (point.kind != device::PointKind::Cp)
            variables[name] = iface->NetworkVariables()->Item(name);
        else if (!point.ownerVariable.empty())
            properties[name] = iface->NetworkVariables()
                                   ->Item(std::string(point.ownerVariable))
                                   ->ConfigProperties()
                                   ->Item(name);
        else
            properties[name] = iface->LonMarkObjects()->Item(point.objIdx)->ConfigProperties()->Item(name);
    }
    std::vector<std::function<void()>> replay;
    std::map<std::string, int> skipped;
    for (const auto& call : callsOfRead(99)) {
        const auto& op = call.operation;
        if (op == "NetworkVariable.Value")
            replay.push_back([nv = variables.at(call.objectName)] { benchmark::DoNotOptimize(nv->Value()); });
        else if (op == "NetworkVariable.FormatName")
            replay.push_back(
                [nv = variables.at(call.objectName)] { benchmark::DoNotOptimize(nv->FormatName()); });
        else if (op == "ConfigProperty.Value")
            replay.push_back(
                [cp = properties.at(call.objectName)] { benchmark::DoNotOptimize(cp->Value()); });
        else if (op == "ConfigProperty.FormatName")
            replay.push_back(
                [cp = properties.at(call.objectName)] { benchmark::DoNotOptimize(cp->FormatName()); });
        else if (op == "AppDevice.CommissionStatus")
            replay.push_back([device] { benchmark::DoNotOptimize(device->CommissionStatus()); });
        else
            ++skipped[op];
    }
    for (auto _ : state) {
        // As ReadDevice makes them: every call on one snapshot.
        platform::lns::ReadScope reads(device);
        for (const auto& call : replay)
            call();
    }
    state.counters["lns_calls_per_read"] = static_cast<double>(replay.size());
    // Collection look-ups and the like: named, not timed.
    std::string label;
    for (const auto& [op, count] : skipped)
        label += (label.empty() ? "not replayed: " : ", ") + op + " x" + std::to_string(count);
    state.SetLabel(label);
}
BENCHMARK(BM_ObjectServerShare)->Unit(benchmark::kMicrosecond);

// The database's floor for the values of a full read: every point's format
// name and bytes with two prepared statements in one read transaction ...
void BM_ReadFloorTwoStatements(benchmark::State& state) {
    bench_support::ReadFloor floor(world().demo.root(), demo::kDemoNetworkName, demo::kDemoDeviceName);
    std::size_t points = 0;
    for (auto _ : state)
        points = floor.readAllAtOnce();
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ReadFloorTwoStatements)->Unit(benchmark::kMicrosecond);

// ... and one look-up a point, in one read transaction: the floor of any
// reader that asks point by point.
void BM_ReadFloorPerPoint(benchmark::State& state) {
    bench_support::ReadFloor floor(world().demo.root(), demo::kDemoNetworkName, demo::kDemoDeviceName);
    std::size_t points = 0;
    for (auto _ : state)
        points = floor.readPointByPoint();
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ReadFloorPerPoint)->Unit(benchmark::kMicrosecond);

// The same full read with 10,000 more devices in the demo device's network:
// a read must not cost more as the network grows.
struct CrowdedWorld {
    CrowdedWorld() {
        auto subsystem = demo.system()->Subsystems()->Add("Crowd");
        auto tpl = demo.device()->DeviceTemplate();
        auto devices = subsystem->AppDevices();
        for (int i = 1; i <= kCrowd; ++i)
            devices->Add("Device " + std::to_string(i), tpl);
        model.setDevice(demo.device());
        model.ReadDevice(99);
        demo.server()->faults().listen(false);
    }
    static constexpr int kCrowd = 10000;
    test_support::DemoDevice demo;
    device::VANTORXWSHP model;
};

void BM_ReadDeviceAmong10000Devices(benchmark::State& state) {
    world();
    static CrowdedWorld crowded;
    for (auto _ : state)
        crowded.model.ReadDevice(99);
    state.counters["devices"] = CrowdedWorld::kCrowd + 1;
}
BENCHMARK(BM_ReadDeviceAmong10000Devices)->Unit(benchmark::kMicrosecond);

} // namespace
