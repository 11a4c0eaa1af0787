// Read and write of each configuration-property class on the demo device,
// through the object server and its network database. A write is preceded
// by a value assignment, so each iteration really sends.

#include "platform/runtime/log_sink.h"
#include "points/cp/scpt_bypass_time.h"
#include "points/cp/scpt_hvac_type.h"
#include "points/cp/scpt_set_pnts.h"
#include "points/cp/scpt_str_asc.h"
#include "points/cp/scpt_time_sec.h"
#include "points/cp/ucpt_boolean.h"
#include "points/cp/ucpt_byte.h"
#include "points/cp/ucpt_soft_jumpers.h"
#include "points/cp/ucpt_temp_dif_p.h"
#include "points/cp/ucpt_temp_p.h"
#include "points/cp/ucpt_ulong.h"
#include "tests/support/demo/demo_device.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace points::cp;

// Creates the one demo device the whole run shares, and on the first call only installs a log sink
// that drops every line. Because the device lives for the process, a value or format one benchmark
// leaves on a property is what the next one starts from.
test_support::DemoDevice& demo() {
    static test_support::DemoDevice d;
    static const bool quiet = [] {
        platform::runtime::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    return d;
}

// Returns by value a point attached to the demo device and addressed by LonMark object index and
// property name.
template <class Point> Point bound(std::int16_t objIdx, const char* name) {
    Point p;
    p.setDevice(demo().device());
    p.setObjIdx(objIdx);
    p.setCpName(name);
    return p;
}

// Walks from the device through its interface and LonMark object objIdx to the property of that
// name, and sets the property's format name. Every CP_BENCH benchmark calls it before binding, so
// a _Raw variant and its formatted twin each run in their own presentation whatever ran before
// them.
void setFormat(std::int16_t objIdx, const char* name, const char* format) {
    demo()
        .device()
        ->Interface()
        ->LonMarkObjects()
        ->Item(objIdx)
        ->ConfigProperties()
        ->Item(name)
        ->setFormatName(format);
}

// Times ReadCP alone; each iteration is one read, and its result is not looked at.
template <class Point> void readLoop(benchmark::State& state, Point& point) {
    for (auto _ : state)
        point.ReadCP();
}

template <class Point, class Assign> void writeLoop(benchmark::State& state, Point& point, Assign assign) {
    // This read is outside the timed loop, so the first write starts from the device's current
    // value rather than from an unread point.
    point.ReadCP();
    for (auto _ : state) {
        assign(point);
        point.WriteCP();
    }
}

// One read and one write benchmark per class, in the property's start format.
#define CP_BENCH(Name, Class, objIdx, cpName, format, assign)                                                \
    void Name##_Read(benchmark::State& state) {                                                              \
        setFormat(objIdx, cpName, format);                                                                   \
        auto point = bound<Class>(objIdx, cpName);                                                           \
        readLoop(state, point);                                                                              \
    }                                                                                                        \
    void Name##_Write(benchmark::State& state) {                                                             \
        setFormat(objIdx, cpName, format);                                                                   \
        auto point = bound<Class>(objIdx, cpName);                                                           \
        writeLoop(state, point, assign);                                                                     \
    }                                                                                                        \
    BENCHMARK(Name##_Read);                                                                                  \
    BENCHMARK(Name##_Write);

// Each _Raw entry names the same class, object and property as the entry above it but the "RAW"
// format, so comparing the two shows the cost of the formatted presentation. UCPT_Byte is the only
// entry on object 1, and the assign lambdas take auto& so each compiles against its own class's
// setters.
CP_BENCH(UCPTtemp_p, UCPTtemp_p, 2, "UCPTlowTempProt", "UCPTlowTempProt#US",
         [](auto& p) { p.setValue(35.6); })
CP_BENCH(UCPTtemp_p_Raw, UCPTtemp_p, 2, "UCPTlowTempProt", "RAW", [](auto& p) { p.setValue(35.6); })
CP_BENCH(UCPTtemp_Dif_p, UCPTtemp_Dif_p, 2, "UCPToccDiff", "UCPToccDiff#US", [](auto& p) { p.setValue(2); })
CP_BENCH(SCPTsetPnts, SCPTsetPnts, 2, "SCPTsetPnts", "SCPTsetPnts#US", [](auto& p) { p.setstandby_heat(65); })
CP_BENCH(SCPTsetPnts_Raw, SCPTsetPnts, 2, "SCPTsetPnts", "RAW", [](auto& p) { p.setstandby_heat(65); })
CP_BENCH(SCPT_time_sec, SCPT_time_sec, 2, "SCPTminSendTime", "SCPTminSendTime",
         [](auto& p) { p.setValue(30); })
CP_BENCH(SCPT_str_asc, SCPT_str_asc, 2, "SCPTlocation", "SCPTlocation",
         [](auto& p) { p.setValue("Plant room 2 - north wall"); })
CP_BENCH(UCPT_Byte, UCPT_Byte, 1, "SCPTdevMajVer", "SCPTdevMajVer", [](auto& p) { p.setValue(3); })
CP_BENCH(UCPTulong, UCPTulong, 2, "UCPTbrownoutRef", "UCPTbrownoutRef", [](auto& p) { p.setValue(850); })
CP_BENCH(UCPTsoftJumpers, UCPTsoftJumpers, 2, "UCPTsoftJumpers", "UCPTsoftJumpers",
         [](auto& p) { p.setBit0(false); })
CP_BENCH(SCPThvacType, SCPThvacType, 2, "SCPThvacType", "SCPThvacType",
         [](auto& p) { p.setValue("HVT_HEAT_PUMP"); })
CP_BENCH(UCPT_Boolean, UCPT_Boolean, 2, "UCPTlocSptEnable", "UCPTlocSptEnable",
         [](auto& p) { p.setValue(1); })

#undef CP_BENCH

SCPTbypassTime boundBypass() {
    // Written out rather than through CP_BENCH because this property is also reached through a
    // network variable name. Its two benchmarks set no format, so they run in whatever format the
    // property holds.
    SCPTbypassTime p;
    p.setDevice(demo().device());
    p.setObjIdx(2);
    p.setNvName("nviOccManCmd");
    p.setCpName("SCPTbypassTime");
    return p;
}

void SCPTbypassTime_Read(benchmark::State& state) {
    auto point = boundBypass();
    readLoop(state, point);
}
void SCPTbypassTime_Write(benchmark::State& state) {
    auto point = boundBypass();
    writeLoop(state, point, [](auto& p) { p.setValue(90); });
}
BENCHMARK(SCPTbypassTime_Read);
BENCHMARK(SCPTbypassTime_Write);

// Binding walks the device's interface down to the property.
void UCPTtemp_p_Bind(benchmark::State& state) {
    // Times only the point's construction and its three setters; DoNotOptimize keeps the returned
    // point from being discarded.
    for (auto _ : state)
        benchmark::DoNotOptimize(bound<UCPTtemp_p>(2, "UCPTlowTempProt"));
}
BENCHMARK(UCPTtemp_p_Bind);

} // namespace
