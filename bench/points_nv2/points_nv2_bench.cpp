// Read and write of each structured point through the object server, in its
// formatted and raw presentation: what one poll of such a point costs.

#include "platform/runtime/log_sink.h"
#include "points/nv/snvt_hvac_mode.h"
#include "points/nv/snvt_hvac_status.h"
#include "points/nv/snvt_occupancy.h"
#include "points/nv/snvt_state_64.h"
#include "points/nv/snvt_temp_setpt.h"
#include "points/nv/snvt_tod_event.h"
#include "tests/support/points/structured_device.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace points::nv;

// One device for the whole run; log lines are dropped.
points_test::StructuredDevice& device() {
    // Seeds four variables with raw texts once, before any benchmark binds; nviApplicMode and
    // nviOccManCmd keep whatever the device starts with. Values written by later benchmarks stay
    // on the device for the rest of the run.
    static points_test::StructuredDevice dev;
    static const bool seeded = [] {
        platform::runtime::setLogSink({});
        dev.setRawText("nvoSetptShift", "255\t56\t0\t0\t8\t202\t3\t232\t252\t24\t0\t100");
        dev.setRawText("nvoUnitStatus", "3\t39\t16\t0\t0\t0\t0\t0\t0\t0\t0\t1");
        dev.setRawText("nviOccSchedule", "1\t0\t1\t44");
        dev.setRawText("nvoBinaryIn", "128\t0\t0\t5\t0\t0\t0\t0");
        return true;
    }();
    (void)seeded;
    return dev;
}

template <class Point> Point bound(const char* name) {
    Point p;
    p.setDevice(device().device());
    p.setNvName(name);
    return p;
}

void presentation(benchmark::State& state, const char* name, const char* formatted) {
    // Argument 0 selects the type's formatted name and any other value selects "RAW". It is set
    // before the point is bound.
    device().setFormat(name, state.range(0) == 0 ? formatted : "RAW");
}

// Times ReadNV in the presentation chosen by the benchmark's argument.
template <class Point> void BM_Read(benchmark::State& state, const char* name, const char* formatted) {
    presentation(state, name, formatted);
    auto p = bound<Point>(name);
    for (auto _ : state)
        p.ReadNV();
}

template <class Point, class Assign>
void BM_Write(benchmark::State& state, const char* name, const char* formatted, Assign assign) {
    presentation(state, name, formatted);
    auto p = bound<Point>(name);
    // The point is read once, untimed, so a lambda that reads a field first, as temp_setpt's does,
    // sees the device's value.
    p.ReadNV();
    for (auto _ : state) {
        assign(p);
        p.WriteNV();
    }
}

// Arg 0: formatted (the type's own name), 1: raw.
template <class F> void add(const std::string& name, F fn) {
    // Each registered name runs twice, with argument 0 and with argument 1, and Google Benchmark
    // appends the argument, as in "Read/temp_setpt/0".
    benchmark::RegisterBenchmark(name.c_str(), fn)->Arg(0)->Arg(1);
}

// Runs during static initialisation. There are six reads but five writes, because hvac_status is
// only read.
const bool registered = [] {
    add("Read/temp_setpt",
        [](benchmark::State& s) { BM_Read<SNVT_temp_setpt>(s, "nvoSetptShift", "SNVT_temp_setpt#US"); });
    add("Read/hvac_status",
        [](benchmark::State& s) { BM_Read<SNVT_hvac_status>(s, "nvoUnitStatus", "SNVT_hvac_status"); });
    add("Read/hvac_mode",
        [](benchmark::State& s) { BM_Read<SNVT_hvac_mode>(s, "nviApplicMode", "SNVT_hvac_mode"); });
    add("Read/occupancy",
        [](benchmark::State& s) { BM_Read<SNVT_occupancy>(s, "nviOccManCmd", "SNVT_occupancy"); });
    add("Read/tod_event",
        [](benchmark::State& s) { BM_Read<SNVT_tod_event>(s, "nviOccSchedule", "SNVT_tod_event"); });
    add("Read/state_64",
        [](benchmark::State& s) { BM_Read<SNVT_state_64>(s, "nvoBinaryIn", "SNVT_state_64"); });

    add("Write/temp_setpt", [](benchmark::State& s) {
        // Writes back the field's own value, so the value stays the same while a write is still
        // made on each iteration.
        BM_Write<SNVT_temp_setpt>(s, "nvoSetptShift", "SNVT_temp_setpt#US",
                                  [](SNVT_temp_setpt& p) { p.setoccupied_cool(p.occupied_cool()); });
    });
    add("Write/hvac_mode", [](benchmark::State& s) {
        BM_Write<SNVT_hvac_mode>(s, "nviApplicMode", "SNVT_hvac_mode",
                                 [](SNVT_hvac_mode& p) { p.setValue(3); });
    });
    add("Write/occupancy", [](benchmark::State& s) {
        BM_Write<SNVT_occupancy>(s, "nviOccManCmd", "SNVT_occupancy",
                                 [](SNVT_occupancy& p) { p.setValue(2); });
    });
    add("Write/tod_event", [](benchmark::State& s) {
        // Each round sets current_state to 0, so after the first write that field holds 0 for the
        // rest of the run.
        BM_Write<SNVT_tod_event>(s, "nviOccSchedule", "SNVT_tod_event",
                                 [](SNVT_tod_event& p) { p.setcurrent_state(0); });
    });
    add("Write/state_64", [](benchmark::State& s) {
        BM_Write<SNVT_state_64>(s, "nvoBinaryIn", "SNVT_state_64", [](SNVT_state_64& p) { p.setBit3(true); });
    });
    return true;
}();

} // namespace
