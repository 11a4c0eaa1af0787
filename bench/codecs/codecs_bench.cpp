// Cost of one value text per codec family, both ways: every Value get and put
// of the object server runs one of these.

#include "platform/lns/codecs/codec_registry.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using platform::lns::codecs::Bytes;
using platform::lns::codecs::CodecRegistry;

// One benchmark case: label names the registered benchmarks, format and type pick the codec from
// the standard registry, and raw gives both the bytes to format and the size of the zeroed current
// value passed to parse.
struct Family {
    const char* label;
    const char* format;
    const char* type;
    Bytes raw;
};

// Each entry yields two benchmarks, format/<label> and parse/<label>; raw_2, temp_p_US and
// temp_p_SI share the same two bytes, so the RAW codec and the two temperature codecs are compared
// on one value.
const Family kFamilies[] = {
    {"raw_2", "RAW", "SNVT_temp_p", {8, 202}},
    {"raw_31", "RAW", "SNVT_str_asc", Bytes(31, 65)},
    {"temp_p_US", "SNVT_temp_p#US", "SNVT_temp_p", {8, 202}},
    {"temp_p_SI", "SNVT_temp_p#SI", "SNVT_temp_p", {8, 202}},
    {"setpoints_US", "SCPTsetPnts#US", "SCPTsetPnts", {8, 252, 9, 196, 10, 240, 8, 52, 7, 108, 6, 64}},
    {"switch", "SNVT_switch", "SNVT_switch", {200, 1}},
    {"state", "SNVT_state", "SNVT_state", {129, 2}},
    {"state_64", "SNVT_state_64", "SNVT_state_64", {128, 0, 0, 1, 0, 0, 0, 0}},
    {"count", "SNVT_count", "SNVT_count", {1, 244}},
    {"time_sec", "SCPTminSendTime", "SCPTminSendTime", {1, 44}},
    {"lev_percent", "SNVT_lev_percent", "SNVT_lev_percent", {78, 32}},
    {"enumeration", "SNVT_hvac_mode", "SNVT_hvac_mode", {3}},
    {"hvac_status", "SNVT_hvac_status", "SNVT_hvac_status", {3, 0, 0, 0, 0, 39, 16, 0, 0, 0, 0, 0}},
    {"tod_event", "SNVT_tod_event", "SNVT_tod_event", {0, 3, 0, 30}},
    {"str_asc", "SNVT_str_asc", "SNVT_str_asc", {72, 105, 103, 104, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                 0,  0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

void formatText(benchmark::State& state, const Family& family) {
    // The look-up runs once, outside the timed loop, so only format is timed; every entry's format
    // and type pair must resolve in the standard registry, because codec is used without a check.
    auto codec = CodecRegistry::standard().find(family.format, family.type);
    for (auto _ : state)
        benchmark::DoNotOptimize(codec->format(family.raw));
}

void parseText(benchmark::State& state, const Family& family) {
    auto codec = CodecRegistry::standard().find(family.format, family.type);
    // The text to parse is made by the same codec from the same bytes, so parse always gets text
    // its own codec produced; current is all zeros, raw's size, passed as the current value.
    const std::string text = codec->format(family.raw);
    const Bytes current(family.raw.size(), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(codec->parse(text, current));
}

// Times the registry look-up alone, the cost paid before any format or parse.
void findCodec(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CodecRegistry::standard().find("UCPTlowTempProt#US", "UCPTlowTempProt"));
}

// Registers every case during static initialization, before main runs the benchmarks; the bool
// only gives the lambda a place to run.
const bool kRegistered = [] {
    for (const auto& family : kFamilies) {
        benchmark::RegisterBenchmark((std::string("format/") + family.label).c_str(), formatText, family);
        benchmark::RegisterBenchmark((std::string("parse/") + family.label).c_str(), parseText, family);
    }
    benchmark::RegisterBenchmark("find/UCPTlowTempProt#US", findCodec);
    return true;
}();

} // namespace
