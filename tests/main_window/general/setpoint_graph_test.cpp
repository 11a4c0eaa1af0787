// The setpoint graph's arithmetic on the design scale (lnScale from Y 330 to
// 4030, a circle 135 high, mark labels 180 high) in both units.

#include "main_window/display/setpoint_graph.h"
#include "platform/runtime/platform_error.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace main_window;

// The scale line spans 3700 twips from kTop down to kBottom, so a degree is 3700/45 ≈ 82.2 twips
// in US units and 3700/25 = 148 in SI; Y grows downward, so warmer marks get smaller Y.
constexpr float kTop = 330, kBottom = 4030, kCircle = 135, kLabelHeight = 180;
const GraphScale kUs = graphScale(false);
const GraphScale kSi = graphScale(true);

TEST(SetpointGraph, ScaleAndCaptionsFollowTheUnit) {
    EXPECT_EQ(kUs.ScaleMin, 50);
    EXPECT_EQ(kUs.ScaleMax, 95);
    EXPECT_STREQ(kUs.minCaption, "50 deg F");
    EXPECT_STREQ(kUs.maxCaption, "95 deg F");
    EXPECT_EQ(kSi.ScaleMin, 10);
    EXPECT_EQ(kSi.ScaleMax, 35);
    EXPECT_STREQ(kSi.minCaption, "10 deg C");
    EXPECT_STREQ(kSi.maxCaption, "35 deg C");
}

TEST(SetpointGraph, TemperaturesLandOnTheScaleLineUnclamped) {
    struct {
        GraphScale scale;
        double t;
        float y;
    } cases[] = {
        {kUs, 95, kTop},   {kUs, 50, kBottom}, {kSi, 35, kTop},          {kSi, 10, kBottom},
        {kUs, 72.5, 2180}, {kSi, 22.5, 2180},  {kSi, 11, kBottom - 148}, {kUs, 105, kTop - 3700.f / 45 * 10},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ScaleY(c.t, kTop, kBottom, c.scale), c.y, 0.01) << c.t;
    // An invalid temperature lands far above the picture, not on its edge.
    EXPECT_LT(ScaleY(621.8, kTop, kBottom, kUs), -40000);
    EXPECT_LT(ScaleY(327.67, kTop, kBottom, kSi), -40000);
}

// The 135-high circle centred on the reference's Y of 2180 has its top at 2180 − 67.5 = 2112.5 in
// either unit.
TEST(SetpointGraph, TheCircleCentresOnTheReferenceAndItsLabelStandsTenAbove) {
    for (auto [scale, ref] : {std::pair{kUs, 72.5}, std::pair{kSi, 22.5}}) {
        EffectiveSetpoints sp;
        sp.RefSP = ref;
        const auto m = placeMarks(sp, 70, kTop, kBottom, scale, kCircle);
        EXPECT_FLOAT_EQ(m.circleTop, 2112.5f);
        EXPECT_FLOAT_EQ(m.labelTop[kRefLabel], 2102.5f);
    }
}

TEST(SetpointGraph, EachMarkLabelStandsAHundredAboveItsLine) {
    // Fields after the first: effective cooling, effective heating, cooling off, heating off,
    // reference. The lines run cooling, cooling off, heating off, heating, then placeMarks' second
    // argument as index 4.
    const EffectiveSetpoints sp{5, 75, 70, 73, 72, 72.5};
    const auto m = placeMarks(sp, 71, kTop, kBottom, kUs, kCircle);
    const double values[] = {75, 73, 72, 70, 71};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(m.lineY[i], ScaleY(values[i], kTop, kBottom, kUs)) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(m.labelTop[i], m.lineY[i] - 100) << i;
}

// One decimal throughout, two spaces after the effective names, no leading zero on the reference
// (0.5 reads .5), and a NaN reference throws instead of printing.
TEST(SetpointGraph, Captions) {
    const EffectiveSetpoints sp{5, 75, 70, 73, 72, 72.5};
    EXPECT_EQ(markCaption(kRefLabel, sp), "Ref SP 72.5");
    EXPECT_EQ(markCaption(kEffCool, sp), "Eff.Cool_SP  75.0");
    EXPECT_EQ(markCaption(kCoolOff, sp), "73.0 Cool_Off");
    EXPECT_EQ(markCaption(kEffHeat, sp), "Eff.Heat_SP  70.0");
    EXPECT_EQ(markCaption(kHeatOff, sp), "72.0 Heat_Off");
    EXPECT_EQ(markCaption(kRefLabel, {0, 0, 0, 0, 0, 0.5}), "Ref SP .5");
    EXPECT_EQ(markCaption(kEffHeat, {0, 0, -3, 0, 0, 0}), "Eff.Heat_SP  -3.0");
    EXPECT_THROW(markCaption(kRefLabel, {0, 0, 0, 0, 0, std::numeric_limits<double>::quiet_NaN()}),
                 platform::runtime::PlatformError);
}

// The label boxes as the toolkit would size them for the marks.
struct Labels {
    // Each box is left, top, width, height; the cooling label's right edge is 1155 + 900 = 2055
    // and the off labels start at 2505.
    LabelBox effCool, coolOff, heatOff, ref;
};
Labels labelsFor(const EffectiveSetpoints& sp, const GraphScale& scale) {
    const auto m = placeMarks(sp, 70, kTop, kBottom, scale, kCircle);
    return {{1155, m.labelTop[kEffCool], 900, kLabelHeight},
            {2505, m.labelTop[kCoolOff], 700, kLabelHeight},
            {2505, m.labelTop[kHeatOff], 700, kLabelHeight},
            {0, m.labelTop[kRefLabel], 600, kLabelHeight}};
}

// The 180-high off labels collide when heating off's top is under 180 below cooling off's: 2.18 F
// × 82.2 ≈ 179.2 collides, 2.20 F ≈ 180.9 does not. The gap keeps its sign, so heating off above
// cooling off also moves, to 2505 + 700 + 100.
TEST(SetpointGraph, OffPointLabelsGoSideBySideWhenTheyWouldOverlap) {
    struct {
        GraphScale scale;
        double coolOff, heatOff;
        bool sideBySide;
    } cases[] = {
        {kUs, 73, 70.82, true},             // 2.18 degrees F: under 180 twips apart
        {kUs, 73, 70.80, false},            // 2.20 degrees F: clear of each other
        {kSi, 23, 21.79, true},             // 1.21 degrees C
        {kSi, 23, 21.78, false},            // 1.22 degrees C
        {kUs, 70, 73, true},                // heating off above cooling off
        {kSi, 23, 23 - 180.0 / 148, false}, // exactly 180 twips: one under the other
    };
    for (const auto& c : cases) {
        EffectiveSetpoints sp{5, 80, 60, c.coolOff, c.heatOff, 70};
        const Labels l = labelsFor(sp, c.scale);
        const auto placed = placeSideways(l.effCool, l.coolOff, l.heatOff, l.ref);
        EXPECT_FLOAT_EQ(placed.heatOffLeft, c.sideBySide ? 2505 + 700 + 100 : 2505) << c.coolOff - c.heatOff;
    }
}

// The reference label's top is its Y − 77.5 and the cooling label's its Y − 100, so the tops
// differ by the gap plus 22.5: 1.91 F gives 157.0 + 22.5 = 179.5 and moves to 485; 1.92 F gives
// 180.4 and stays right-aligned at 1455.
TEST(SetpointGraph, ReferenceLabelGoesLeftOfTheCoolingLabelWhenTheyWouldOverlapElseAlignsRightEdges) {
    struct {
        GraphScale scale;
        double effCool, ref;
        bool left;
    } cases[] = {
        {kUs, 75, 73.09, true},  // 1.91 degrees F
        {kUs, 75, 73.08, false}, // 1.92 degrees F
        {kSi, 24, 22.94, true},  // 1.06 degrees C
        {kSi, 24, 22.93, false}, // 1.07 degrees C
    };
    for (const auto& c : cases) {
        EffectiveSetpoints sp{5, c.effCool, 60, 70, 62, c.ref};
        const Labels l = labelsFor(sp, c.scale);
        const auto placed = placeSideways(l.effCool, l.coolOff, l.heatOff, l.ref);
        EXPECT_FLOAT_EQ(placed.refLeft, c.left ? 1155 - 600 - 70 : 1155 + 900 - 600) << c.effCool - c.ref;
    }
}

} // namespace
