// Object server costs the plug-in feels: a full read of the device's 77
// points, opening a network up to the first value, finding one device by
// name or by position among 10,000, and listing them all.

#include "demo/demo_points.h"
#include "platform/lns/lns.h"
#include "tests/support/temp_root.h"
#include "tools/director/command_registry.h"
#include "tools/director/context.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using namespace platform::lns;

constexpr const char* kNetwork = "Bench Net";
constexpr const char* kBigNetwork = "Big Net";
constexpr int kBigDeviceCount = 10000;

// The demo device's interface, built straight from its point table (no
// converter run needed here).
xfb::DeviceInterface demoInterface() {
    xfb::DeviceInterface iface;
    iface.programId = "80C4E15503040430";
    iface.lonMarkObjects = {{0, "Virtual", 0}, {1, "Node", 0}, {2, "WSHP", 20001}};
    int index = 0;
    for (const auto& point : demo::demoPoints()) {
        if (point.kind == demo::DemoPoint::Kind::NetworkVariable) {
            const bool output = point.deviceName.rfind("nvo", 0) == 0;
            iface.networkVariables.push_back({point.deviceName, index++,
                                              output ? xfb::Direction::Output : xfb::Direction::Input,
                                              point.typeName, point.size, ""});
        }
    }
    for (const auto& point : demo::demoPoints()) {
        if (point.kind == demo::DemoPoint::Kind::ConfigProperty) {
            xfb::ConfigPropertyDef cp;
            cp.typeName = point.deviceName;
            cp.lonMarkType = point.typeName;
            cp.size = point.size;
            if (point.ownerVariable.empty())
                cp.owner = {xfb::CpOwner::Kind::LonMarkObject, point.objectIndex, ""};
            else
                cp.owner = {xfb::CpOwner::Kind::NetworkVariable, 0, point.ownerVariable};
            cp.defaultValue = point.value;
            iface.configProperties.push_back(std::move(cp));
        }
    }
    return iface;
}

// One network with the 77-point device online, all points raw, and one with
// 10,000 small devices, in a temporary $LNS_ROOT kept for the whole run.
struct World {
    test_support::TempRoot root;
    std::shared_ptr<LcaObjectServer> server = LcaObjectServer::create();

    World() {
        server->Open();
        auto network = server->createNetwork(kNetwork);
        network->Open();
        auto system = network->Systems()->Item(1);
        auto tpl = system->TemplateLibrary()->DeviceTemplates()->Add("WSHP", 1);
        tpl->importInterface(demoInterface());
        std::map<std::string, std::string> raw;
        for (const auto& point : demo::demoPoints())
            raw[point.deviceName] = "RAW";
        auto device = system->Subsystems()->Add("Subsystem 1")->AppDevices()->Add("WSHP-1", tpl, raw);
        device->setCommissioned(true);
        device->setState(kStateOnline);
        auto nvs = device->Interface()->NetworkVariables();
        for (const auto& point : demo::demoPoints())
            if (point.kind == demo::DemoPoint::Kind::NetworkVariable)
                nvs->Item(point.deviceName)->setRawValue(point.value);

        auto big = server->createNetwork(kBigNetwork);
        big->Open();
        auto bigSystem = big->Systems()->Item(1);
        auto small = bigSystem->TemplateLibrary()->DeviceTemplates()->Add("Small", 1);
        auto iface = demoInterface();
        iface.networkVariables.resize(3);
        iface.configProperties.clear();
        small->importInterface(iface);
        auto devices = bigSystem->Subsystems()->Add("All")->AppDevices();
        for (int i = 1; i <= kBigDeviceCount; ++i)
            devices->Add("Device " + std::to_string(i), small);
    }

    std::shared_ptr<AppDevices> devices(LcaObjectServer& on, const char* network, const char* subsystem) {
        return on.Networks()->Item(network)->Systems()->Item(1)->Subsystems()->Item(subsystem)->AppDevices();
    }

    std::shared_ptr<AppDevice> device(LcaObjectServer& on, const char* network, const char* subsystem,
                                      const std::string& name) {
        return devices(on, network, subsystem)->Item(name);
    }
};

World& world() {
    static World instance;
    return instance;
}

// The device model's way: every point bound once, then each full read one
// Value get a point, all on one snapshot (a ReadScope), as ReadDevice makes
// them.
void BM_ReadAll77PointsRawBound(benchmark::State& state) {
    auto device = world().device(*world().server, kNetwork, "Subsystem 1", "WSHP-1");
    auto iface = device->Interface();
    std::vector<std::shared_ptr<NetworkVariable>> nvs;
    std::vector<std::shared_ptr<ConfigProperty>> cps;
    for (const auto& point : demo::demoPoints()) {
        if (point.kind == demo::DemoPoint::Kind::NetworkVariable)
            nvs.push_back(iface->NetworkVariables()->Item(point.deviceName));
        else if (point.ownerVariable.empty())
            cps.push_back(
                iface->LonMarkObjects()->Item(point.objectIndex)->ConfigProperties()->Item(point.deviceName));
        else
            cps.push_back(iface->NetworkVariables()
                              ->Item(point.ownerVariable)
                              ->ConfigProperties()
                              ->Item(point.deviceName));
    }
    for (auto _ : state) {
        ReadScope reads(device);
        for (const auto& nv : nvs)
            benchmark::DoNotOptimize(nv->Value());
        for (const auto& cp : cps)
            benchmark::DoNotOptimize(cp->Value());
    }
    state.counters["points"] = static_cast<double>(nvs.size() + cps.size());
    world().server->faults().clear();
}
BENCHMARK(BM_ReadAll77PointsRawBound)->Unit(benchmark::kMicrosecond);

// Binding and reading every point anew, as a first full read does.
void BM_BindAndReadAll77PointsRaw(benchmark::State& state) {
    auto device = world().device(*world().server, kNetwork, "Subsystem 1", "WSHP-1");
    for (auto _ : state) {
        auto iface = device->Interface();
        for (const auto& point : demo::demoPoints()) {
            if (point.kind == demo::DemoPoint::Kind::NetworkVariable)
                benchmark::DoNotOptimize(iface->NetworkVariables()->Item(point.deviceName)->Value());
            else if (point.ownerVariable.empty())
                benchmark::DoNotOptimize(iface->LonMarkObjects()
                                             ->Item(point.objectIndex)
                                             ->ConfigProperties()
                                             ->Item(point.deviceName)
                                             ->Value());
            else
                benchmark::DoNotOptimize(iface->NetworkVariables()
                                             ->Item(point.ownerVariable)
                                             ->ConfigProperties()
                                             ->Item(point.deviceName)
                                             ->Value());
        }
    }
    world().server->faults().clear();
}
BENCHMARK(BM_BindAndReadAll77PointsRaw)->Unit(benchmark::kMicrosecond);

// One value put and get of a bound point, on the network's file (argument 0,
// what the programs use) or on a private copy in memory (1, what the fuzz
// target asks for): the difference is the locks, journal and file writes.
void BM_PutAndGetOnePoint(benchmark::State& state) {
    const bool inMemory = state.range(0) == 1;
    auto server = world().server;
    if (inMemory) {
        server = LcaObjectServer::create();
        server->keepNetworksInMemory();
        server->Open();
        server->Networks()->Item(kNetwork)->Open();
    }
    auto nv = world()
                  .device(*server, kNetwork, "Subsystem 1", "WSHP-1")
                  ->Interface()
                  ->NetworkVariables()
                  ->Item("nviSetPoint");
    const codecs::Bytes values[] = {{0x07, 0xD0}, {0x07, 0xD1}};
    int turn = 0;
    for (auto _ : state) {
        nv->setRawValue(values[turn ^= 1]);
        benchmark::DoNotOptimize(nv->rawValue());
    }
    state.SetLabel(inMemory ? "in memory" : "file");
}
BENCHMARK(BM_PutAndGetOnePoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A new object server: open it, the network and its first system, resolve
// the device and read one value, once per process as a program meets it:
// each iteration starts bench/lns/open_to_first_read.cpp, which times itself.
// (Many opens in one process measure the allocator handing back each closed
// connection's page cache instead.)
void BM_OpenToFirstReadFreshProcess(benchmark::State& state) {
    world();
    for (auto _ : state) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        char program[] = WSHP_OPEN_CHILD;
        std::string network = kNetwork;
        char* argv[] = {program, network.data(), nullptr};
        pid_t child = 0;
        const bool started = posix_spawn(&child, program, &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        double seconds = 0;
        const bool read = started && ::read(pipeEnds[0], &seconds, sizeof seconds) == sizeof seconds;
        ::close(pipeEnds[0]);
        int status = 0;
        if (started)
            ::waitpid(child, &status, 0);
        if (!read) {
            state.SkipWithError("the child gave no time");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetLabel("one open per fresh process");
}
BENCHMARK(BM_OpenToFirstReadFreshProcess)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

// AppDevices.Item by name among 10,000 devices of one subsystem.
void BM_ItemLookupAmong10000Devices(benchmark::State& state) {
    auto devices = world().devices(*world().server, kBigNetwork, "All");
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(devices->Item("device " + std::to_string(1 + (i * 7919) % kBigDeviceCount)));
        ++i;
    }
    state.counters["devices"] = devices->Count();
    world().server->faults().clear();
}
BENCHMARK(BM_ItemLookupAmong10000Devices)->Unit(benchmark::kMicrosecond);

// A scattered position among the 10,000 (1 to 10,000, never twice in a row).
int scatteredPosition(int i) {
    return 1 + (i * 7919) % kBigDeviceCount;
}

std::shared_ptr<Subsystem> bigSubsystem(LcaObjectServer& on) {
    return on.Networks()->Item(kBigNetwork)->Systems()->Item(1)->Subsystems()->Item("All");
}

// Makes the subsystem's list of devices by position: the first look-up
// after a change reads without it, the second makes it.
void makeTheList(Subsystem& subsystem) {
    subsystem.AppDevices()->Item(1);
    subsystem.AppDevices()->Item(1);
}

// AppDevices.Item by position on a collection just taken from its subsystem,
// at scattered positions, on a database unchanged since the list was made:
// one step in the list and one seek.
void BM_ItemByPositionListKept(benchmark::State& state) {
    auto subsystem = bigSubsystem(*world().server);
    makeTheList(*subsystem);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(subsystem->AppDevices()->Item(scatteredPosition(i++)));
    world().server->faults().clear();
}
BENCHMARK(BM_ItemByPositionListKept)->Unit(benchmark::kMicrosecond);

// The look-ups by position that follow a write to the network database,
// with the list made before it: the first one (argument 1) or the second (2)
// is timed, the write and any look-up before not. `write` changes the
// database, whose file must change with every call (a state written anew
// with the value it has changes no page).
template <class Write>
void itemByPositionAfter(benchmark::State& state, Subsystem& subsystem, Write&& write) {
    makeTheList(subsystem);
    const int timed = static_cast<int>(state.range(0));
    int i = 0;
    bool online = false;
    for (auto _ : state) {
        write((online = !online) ? kStateOnline : kStateOffline);
        for (int lookUp = 1; lookUp < timed; ++lookUp)
            benchmark::DoNotOptimize(subsystem.AppDevices()->Item(scatteredPosition(i++)));
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(subsystem.AppDevices()->Item(scatteredPosition(i++)));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    world().server->faults().clear();
    state.SetLabel(timed == 1 ? "first look-up" : "second look-up");
}

// After a state write here: the list outlives it.
void BM_ItemByPositionAfterAWrite(benchmark::State& state) {
    auto subsystem = bigSubsystem(*world().server);
    auto written = subsystem->AppDevices()->Item("Device 1");
    itemByPositionAfter(state, *subsystem, [&](std::int16_t newState) { written->setState(newState); });
}
BENCHMARK(BM_ItemByPositionAfterAWrite)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// After a state write by another program: the list is made again, so the
// first look-up walks the index up to its position, as the first look-up of
// a program that has no list yet does.
void BM_ItemByPositionAfterAnotherProgramsWrite(benchmark::State& state) {
    auto subsystem = bigSubsystem(*world().server);
    auto other = LcaObjectServer::create();
    other->Open();
    other->Networks()->Item(kBigNetwork)->Open();
    auto written = bigSubsystem(*other)->AppDevices()->Item("Device 1");
    itemByPositionAfter(state, *subsystem, [&](std::int16_t newState) { written->setState(newState); });
    other->faults().clear();
}
BENCHMARK(BM_ItemByPositionAfterAnotherProgramsWrite)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What `director networks` does per device: every device of a subsystem by
// position with its name, state, commission status and program ID, on one
// snapshot (a ReadScope) as the command lists them. The listing must grow
// linearly with the number of devices.
void BM_ListDevicesByPosition(benchmark::State& state) {
    auto devices = world().devices(*world().server, kBigNetwork, "All");
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ReadScope reads(devices);
        for (int d = 1; d <= count; ++d) {
            auto device = devices->ItemAt(d);
            benchmark::DoNotOptimize(device->Name());
            benchmark::DoNotOptimize(device->State());
            benchmark::DoNotOptimize(device->CommissionStatus());
            benchmark::DoNotOptimize(device->ProgramId());
        }
    }
    state.SetComplexityN(count);
    world().server->faults().clear();
}
BENCHMARK(BM_ListDevicesByPosition)
    ->RangeMultiplier(2)
    ->Range(1250, kBigDeviceCount)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// `director networks` itself over both networks of the world (the 10,000
// devices and the 77-point one), output discarded.
void BM_DirectorNetworks(benchmark::State& state) {
    world();
    const auto* command = director::findCommand("networks");
    for (auto _ : state) {
        std::ostringstream out, err;
        director::Context context(out, err);
        if (command->run(context, {}) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["devices"] = kBigDeviceCount + 1;
}
BENCHMARK(BM_DirectorNetworks)->Unit(benchmark::kMillisecond);

} // namespace
