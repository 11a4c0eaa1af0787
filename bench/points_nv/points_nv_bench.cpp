// Cost of the network variable classes: ReadNV of a value text the object
// server hands over through its text scripting (no database access: the
// class's own dispatch and parse, plus the server's call record), and WriteNV
// through the real server (codec and database write included).

#include "platform/runtime/log_sink.h"
#include "points/nv/snvt_count.h"
#include "points/nv/snvt_lev_percent.h"
#include "points/nv/snvt_state.h"
#include "points/nv/snvt_str_asc.h"
#include "points/nv/snvt_switch.h"
#include "points/nv/snvt_temp_p.h"
#include "points/nv/snvt_temp_p_us_diff.h"
#include "points/nv/snvt_time_min.h"
#include "points/nv/snvt_time_sec.h"
#include "points/nv/unvt_byte.h"
#include "tests/support/points/nv_test_device.h"
#include "tests/support/temp_root.h"

#include <benchmark/benchmark.h>

namespace {

using test_support::NvTestDevice;

// Members are built in declaration order, so the temporary root exists before the test device is
// constructed and outlives it on destruction. The constructor then silences logging for the run.
struct Bench {
    test_support::TempRoot root;
    NvTestDevice device;
    Bench() {
        platform::runtime::setLogSink([](const std::string&) {});
    }
};

// One Bench serves the whole process and is created on first use.
Bench& bench() {
    static Bench b;
    return b;
}

template <class Point> Point bound(const char* name) {
    Point p;
    p.setDevice(bench().device.device());
    p.setNvName(name);
    return p;
}

// Scripts the server to answer this variable's format-name and value requests with the given
// texts, so ReadNV parses the same text on every iteration. The scripts are cleared before, so
// that none left by another benchmark answers, and after, so that later benchmarks reach the real
// server.
template <class Point>
void readText(benchmark::State& state, const char* name, const char* format, const char* text) {
    auto& faults = bench().device.faults();
    Point point = bound<Point>(name);
    faults.clear();
    faults.returnText("NetworkVariable.FormatName", name, format);
    faults.returnText("NetworkVariable.Value", name, text);
    for (auto _ : state) {
        point.ReadNV();
        // Makes the compiler treat memory written by ReadNV as observed, so the parsed value is
        // not optimised away.
        benchmark::ClobberMemory();
    }
    faults.clear();
}

// Clears any scripted answers first so the write goes through the real server, and sets the format
// on the server's own variable. Unlike the reads in points_cp, the point is not read before the
// loop.
template <class Point, class Assign>
void writeThroughServer(benchmark::State& state, const char* name, const char* format, Assign assign) {
    bench().device.faults().clear();
    bench().device.nv(name)->setFormatName(format);
    Point point = bound<Point>(name);
    for (auto _ : state) {
        assign(point);
        point.WriteNV();
    }
}

// Registers one read benchmark under the given name. The lambda copies the pointers, which point
// at string literals and so stay valid when the benchmark runs later.
template <class Point>
void addRead(const char* name, const char* variable, const char* format, const char* text) {
    benchmark::RegisterBenchmark(
        name, [=](benchmark::State& state) { readText<Point>(state, variable, format, text); });
}

// Runs during static initialisation, so all these reads are registered, in this order, before the
// benchmark runner starts. Each formatted entry has a raw twin on the same variable except
// SNVT_str_asc, which is only formatted; UNVT_Byte is only raw. Raw texts are tab-separated bytes.
const bool registered = [] {
    using namespace points::nv;
    addRead<SNVT_temp_p>("Read/SNVT_temp_p/formatted", NvTestDevice::kTemp, "SNVT_temp_p#US", "72.50");
    addRead<SNVT_temp_p>("Read/SNVT_temp_p/raw", NvTestDevice::kTemp, "RAW", "8\t202");
    addRead<SNVT_temp_p_US_diff>("Read/SNVT_temp_p_US_diff/formatted", NvTestDevice::kTempDiff,
                                 "SNVT_temp_p#US", "35.60");
    addRead<SNVT_temp_p_US_diff>("Read/SNVT_temp_p_US_diff/raw", NvTestDevice::kTempDiff, "RAW", "0\t100");
    addRead<SNVT_switch>("Read/SNVT_switch/formatted", NvTestDevice::kSwitch, "SNVT_switch", "100.0 1");
    addRead<SNVT_switch>("Read/SNVT_switch/raw", NvTestDevice::kSwitch, "RAW", "200\t1");
    addRead<SNVT_state>("Read/SNVT_state/formatted", NvTestDevice::kState, "SNVT_state",
                        "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1");
    addRead<SNVT_state>("Read/SNVT_state/raw", NvTestDevice::kState, "RAW", "129\t2");
    addRead<SNVT_count>("Read/SNVT_count/formatted", NvTestDevice::kCount, "SNVT_count", "1234");
    addRead<SNVT_count>("Read/SNVT_count/raw", NvTestDevice::kCount, "RAW", "1\t244");
    addRead<SNVT_str_asc>("Read/SNVT_str_asc/formatted", NvTestDevice::kText, "SNVT_str_asc",
                          "High Pressure Alarm");
    addRead<SNVT_time_min>("Read/SNVT_time_min/formatted", NvTestDevice::kTimeMin, "SNVT_time_min", "300");
    addRead<SNVT_time_min>("Read/SNVT_time_min/raw", NvTestDevice::kTimeMin, "RAW", "1\t44");
    addRead<SNVT_time_sec>("Read/SNVT_time_sec/formatted", NvTestDevice::kTimeSec, "SNVT_time_sec", "12.5");
    addRead<SNVT_time_sec>("Read/SNVT_time_sec/raw", NvTestDevice::kTimeSec, "RAW", "0\t125");
    addRead<SNVT_lev_percent>("Read/SNVT_lev_percent/formatted", NvTestDevice::kLevel, "SNVT_lev_percent",
                              "50.000");
    addRead<SNVT_lev_percent>("Read/SNVT_lev_percent/raw", NvTestDevice::kLevel, "RAW", "78\t32");
    addRead<UNVT_Byte>("Read/UNVT_Byte/raw", NvTestDevice::kByte, "RAW", "7");
    return true;
}();

// What the scripted server itself costs per read: two format-name gets and a
// value get, as SNVT_temp_p.ReadNV makes them. Subtract it from the reads above.
void BM_scripted_server_calls(benchmark::State& state) {
    auto& faults = bench().device.faults();
    faults.clear();
    faults.returnText("NetworkVariable.FormatName", NvTestDevice::kTemp, "SNVT_temp_p#US");
    faults.returnText("NetworkVariable.Value", NvTestDevice::kTemp, "72.50");
    // Each of the three results below goes through DoNotOptimize, so none of the calls is dropped.
    auto nv = bench().device.nv(NvTestDevice::kTemp);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nv->FormatName());
        benchmark::DoNotOptimize(nv->FormatName());
        benchmark::DoNotOptimize(nv->Value());
    }
    faults.clear();
}
BENCHMARK(BM_scripted_server_calls);

// Uses the same variable and value as the formatted write below, so the difference between the two
// is the cost of the formatted path.
void BM_SNVT_temp_p_write_raw(benchmark::State& state) {
    writeThroughServer<points::nv::SNVT_temp_p>(state, NvTestDevice::kTemp, "RAW",
                                                [](auto& p) { p.setValue(77); });
}
BENCHMARK(BM_SNVT_temp_p_write_raw);

void BM_SNVT_temp_p_write_formatted(benchmark::State& state) {
    writeThroughServer<points::nv::SNVT_temp_p>(state, NvTestDevice::kTemp, "SNVT_temp_p#US",
                                                [](auto& p) { p.setValue(77); });
}
BENCHMARK(BM_SNVT_temp_p_write_formatted);

void BM_SNVT_switch_write_formatted(benchmark::State& state) {
    // Sets both fields of the switch before each write.
    writeThroughServer<points::nv::SNVT_switch>(state, NvTestDevice::kSwitch, "SNVT_switch", [](auto& p) {
        p.setValue(33.33);
        p.setState(1);
    });
}
BENCHMARK(BM_SNVT_switch_write_formatted);

void BM_SNVT_temp_p_read_through_server(benchmark::State& state) {
    // Clears the scripts and sets the format on the server, so ReadNV here reaches the real
    // server. Compare it with Read/SNVT_temp_p/formatted to see what the server adds.
    bench().device.faults().clear();
    bench().device.nv(NvTestDevice::kTemp)->setFormatName("SNVT_temp_p#US");
    auto point = bound<points::nv::SNVT_temp_p>(NvTestDevice::kTemp);
    for (auto _ : state)
        point.ReadNV();
}
BENCHMARK(BM_SNVT_temp_p_read_through_server);

} // namespace
