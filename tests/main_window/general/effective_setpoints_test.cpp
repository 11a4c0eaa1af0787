// The effective setpoints over every setpoint source and occupancy, as one
// table: configured pairs 75/70 occupied, 85/60 unoccupied, 78/67 standby,
// differentials 2 (occupied) and 5 (unoccupied).

#include "main_window/display/effective_setpoints.h"

#include <gtest/gtest.h>

namespace {

using main_window::ComputeEffectiveSetpoints;
using main_window::EffectiveSetpointInputs;
using main_window::EffectiveSetpoints;

// Occupancy codes as the inputs carry them. The tests also pass the raw null 255 and the unnamed
// code 7 to check that both run as occupied.
constexpr std::uint8_t kOcc = 0, kUnocc = 1, kBypass = 2, kStby = 3, kNull = 255;
enum class Source { Remote, LocalLong, LocalShort };

// Builds the shared inputs for one source and occupancy. The remote path gives a reference of 72 +
// 1 = 73 and the local one gives 73. Every pair's midpoint is 72.5 ((75+70)/2, (85+60)/2,
// (78+67)/2), and the expected values below lean on that.
EffectiveSetpointInputs inputs(Source source, std::uint8_t occupancy) {
    EffectiveSetpointInputs in;
    in.occupancy = occupancy;
    in.setpoints = {75, 85, 78, 70, 60, 67};
    // Unoccupied shifts that would show if they were ever added.
    in.shift = {1, 9, -1, 0.5, 9, -0.5};
    // A localSptEnable of 1 selects the local setpoint, and longRange then picks the long range
    // over the short one. For the remote source both stay off.
    in.localSptEnable = source == Source::Remote ? 0 : 1;
    in.longRange = source == Source::LocalLong;
    in.localSetpoint = 73;
    in.remoteSetpoint = 72;
    in.remoteOffset = 1;
    in.occDiff = 2;
    in.unoccDiff = 5;
    return in;
}

// One table row: the inputs, the scale bounds a remote setpoint must fall within to be taken, and
// the six expected results in the order the trailing note gives.
struct Case {
    const char* name;
    EffectiveSetpointInputs in;
    int scaleMin, scaleMax;
    EffectiveSetpoints expected; // Deadband, EffCool, EffHeat, CoolOff, HeatOff, Ref
};

// Takes the inputs by value and overrides only the remote setpoint and offset, so a row can vary
// them while inputs() stays shared.
EffectiveSetpointInputs with(EffectiveSetpointInputs in, double remote, double offset) {
    in.remoteSetpoint = remote;
    in.remoteOffset = offset;
    return in;
}

const Case kCases[] = {
    {"remote occupied", inputs(Source::Remote, kOcc), 50, 95, {5, 75.5, 70.5, 73.5, 72.5, 73}},
    {"remote standby", with(inputs(Source::Remote, kStby), 72, 0), 50, 95, {11, 77.5, 66.5, 75.5, 68.5, 72}},
    {"remote unoccupied: the offset moves only the reference",
     with(inputs(Source::Remote, kUnocc), 72, 2),
     50,
     95,
     {25, 85, 60, 80, 65, 74.5}},
    {"remote invalid US temperature: the occupied midpoint stands in",
     with(inputs(Source::Remote, kOcc), 621.8, 1),
     50,
     95,
     {5, 76, 71, 74, 73, 73.5}},
    {"remote at the scale's top is taken",
     with(inputs(Source::Remote, kOcc), 95, 0),
     50,
     95,
     {5, 97.5, 92.5, 95.5, 94.5, 95}},
    {"remote at the scale's bottom is taken",
     with(inputs(Source::Remote, kOcc), 50, 0),
     50,
     95,
     {5, 52.5, 47.5, 50.5, 49.5, 50}},
    {"remote just under the US scale is not",
     with(inputs(Source::Remote, kOcc), 49.99, 0),
     50,
     95,
     {5, 75, 70, 73, 72, 72.5}},
    {"remote just over the SI scale is not",
     with(inputs(Source::Remote, kOcc), 35.01, 0),
     10,
     35,
     {5, 75, 70, 73, 72, 72.5}},
    {"remote standby invalid: the standby midpoint",
     with(inputs(Source::Remote, kStby), 327.67, 0),
     10,
     35,
     {11, 78, 67, 76, 69, 72.5}},
    {"local long range occupied", inputs(Source::LocalLong, kOcc), 50, 95, {5, 75.5, 70.5, 73.5, 72.5, 73}},
    {"local long range standby", inputs(Source::LocalLong, kStby), 50, 95, {11, 78.5, 67.5, 76.5, 69.5, 73}},
    {"local long range unoccupied: the unoccupied pair, the local reference",
     inputs(Source::LocalLong, kUnocc),
     50,
     95,
     {25, 85, 60, 80, 65, 73}},
    {"local short range occupied adds the occupied shifts",
     inputs(Source::LocalShort, kOcc),
     50,
     95,
     {5, 76, 70.5, 74, 72.5, 73.5}},
    {"local short range standby adds the standby shifts",
     inputs(Source::LocalShort, kStby),
     50,
     95,
     {11, 77, 66.5, 75, 68.5, 71.5}},
    {"local short range unoccupied adds no shift",
     inputs(Source::LocalShort, kUnocc),
     50,
     95,
     {25, 85, 60, 80, 65, 72.5}},
};

TEST(EffectiveSetpoints, Table) {
    for (const Case& c : kCases) {
        // All rows share one test, so SCOPED_TRACE tags any failure with the row's name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeEffectiveSetpoints(c.in, c.scaleMin, c.scaleMax), c.expected);
    }
}

// Bypass, the raw null and the unnamed code 7 must each give exactly the occupied result, for all
// three sources.
TEST(EffectiveSetpoints, BypassNullAndUnknownOccupancyRunAsOccupiedInEverySource) {
    for (Source source : {Source::Remote, Source::LocalLong, Source::LocalShort}) {
        const auto occupied = ComputeEffectiveSetpoints(inputs(source, kOcc), 50, 95);
        for (std::uint8_t occupancy : {kBypass, kNull, std::uint8_t{7}}) {
            SCOPED_TRACE(static_cast<int>(occupancy));
            EXPECT_EQ(ComputeEffectiveSetpoints(inputs(source, occupancy), 50, 95), occupied);
        }
    }
}

// Any localSptEnable other than 1 (0, 2 and 255 here) must give the remote result whichever way
// longRange is set. So longRange only matters once the local source is on.
TEST(EffectiveSetpoints, OnlyOneEnablesTheLocalSourceAndTheJumperCountsOnlyThen) {
    const auto remote = ComputeEffectiveSetpoints(inputs(Source::Remote, kOcc), 50, 95);
    for (std::uint8_t enable : {0, 2, 255}) {
        for (bool longRange : {false, true}) {
            auto in = inputs(Source::Remote, kOcc);
            in.localSptEnable = enable;
            in.longRange = longRange;
            EXPECT_EQ(ComputeEffectiveSetpoints(in, 50, 95), remote) << int(enable) << longRange;
        }
    }
}

TEST(EffectiveSetpoints, NothingIsReorderedOrClamped) {
    auto in = inputs(Source::LocalShort, kOcc);
    // With the shifts zeroed, the short range leaves the pair as set. The deadband comes out 68 −
    // 70 = −2, and the cooling off setpoint 66 lands below the heating off setpoint 72, with the
    // reference at the midpoint 69.
    in.setpoints.occupied_cool = 68; // below the heating setpoint
    in.shift = {};
    const auto sp = ComputeEffectiveSetpoints(in, 50, 95);
    EXPECT_EQ(sp.Deadband, -2);
    EXPECT_EQ(sp.EffCoolSP, 68);
    EXPECT_EQ(sp.EffHeatSP, 70);
    EXPECT_EQ(sp.CoolOffSP, 66);
    EXPECT_EQ(sp.HeatOffSP, 72);
    EXPECT_EQ(sp.RefSP, 69);
}

// NaN and infinity are treated like a setpoint outside the scale. The reference falls back to the
// occupied midpoint 72.5 with the zero offset.
TEST(EffectiveSetpoints, ANonFiniteRemoteSetpointIsNotTaken) {
    for (double remote :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        auto sp = ComputeEffectiveSetpoints(with(inputs(Source::Remote, kOcc), remote, 0), 50, 95);
        EXPECT_EQ(sp.RefSP, 72.5);
    }
}

} // namespace
