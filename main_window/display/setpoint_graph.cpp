/*
 * Computes the setpoint graph's numbers without touching the window: the scale for the unit, a
 * linear map from temperature to Y, each mark's line and label tops, the captions, and the
 * sideways shifts of two labels. placeMarks and markCaption come first. placeSideways works on
 * label boxes measured only after the captions are set.
 */
#include "main_window/display/setpoint_graph.h"

#include "platform/runtime/conversions.h"

namespace main_window {

namespace {
constexpr GraphScale kSiScale{10, 35, "10 deg C", "35 deg C"};
constexpr GraphScale kUsScale{50, 95, "50 deg F", "95 deg F"};

constexpr const char* kValuePattern = "#.0";
constexpr const char* kRefPrefix = "Ref SP ";
constexpr const char* kEffCoolPrefix = "Eff.Cool_SP  ";
constexpr const char* kEffHeatPrefix = "Eff.Heat_SP  ";
constexpr const char* kCoolOffSuffix = " Cool_Off";
constexpr const char* kHeatOffSuffix = " Heat_Off";

// A mark's label stands this far above its line; the reference label this
// far above the circle.
constexpr float kLabelAboveLine = 100;
constexpr float kRefLabelAboveCircle = 10;
// Gaps between labels put side by side.
constexpr float kOffLabelsGap = 100;
constexpr float kRefLabelGap = 70;

std::string value(double v) {
    return platform::runtime::formatNumber(v, kValuePattern);
}

// The second box starts above the first one's bottom.
bool overlaps(const LabelBox& upper, const LabelBox& lower) {
    return upper.top + upper.height > lower.top;
}
} // namespace

GraphScale graphScale(bool si) {
    return si ? kSiScale : kUsScale;
}

float ScaleY(double t, float y1, float y2, const GraphScale& scale) {
    // Y falls linearly as t rises. With the US scale, y1 = 100 and y2 = 1000, each degree is 900 /
    // 45 = 20 twips, so 72 maps to 1000 - 20 * 22 = 560.
    const double perDegree = (static_cast<double>(y2) - y1) / (scale.ScaleMax - scale.ScaleMin);
    return static_cast<float>(y2 - perDegree * (t - scale.ScaleMin));
}

GraphMarks placeMarks(const EffectiveSetpoints& sp, double spaceTemp, float scaleY1, float scaleY2,
                      const GraphScale& scale, float circleHeight) {
    GraphMarks m;
    auto y = [&](double t) { return ScaleY(t, scaleY1, scaleY2, scale); };
    // The circle is centred on RefSP's Y, so its top sits half its height above.
    m.circleTop = y(sp.RefSP) - circleHeight / 2;
    m.labelTop[kRefLabel] = m.circleTop - kRefLabelAboveCircle;
    // The space temperature gets only a line, so its labelTop stays 0.
    m.lineY[kSpaceTemp] = y(spaceTemp);
    auto mark = [&](GraphMark i, double t) {
        m.lineY[i] = y(t);
        m.labelTop[i] = m.lineY[i] - kLabelAboveLine;
    };
    mark(kEffCool, sp.EffCoolSP);
    mark(kCoolOff, sp.CoolOffSP);
    mark(kEffHeat, sp.EffHeatSP);
    mark(kHeatOff, sp.HeatOffSP);
    return m;
}

std::string markCaption(int label, const EffectiveSetpoints& sp) {
    switch (label) {
    case kEffCool:
        return kEffCoolPrefix + value(sp.EffCoolSP);
    case kCoolOff:
        return value(sp.CoolOffSP) + kCoolOffSuffix;
    case kHeatOff:
        return value(sp.HeatOffSP) + kHeatOffSuffix;
    case kEffHeat:
        return kEffHeatPrefix + value(sp.EffHeatSP);
    // kRefLabel and any other index get the reference caption.
    default:
        return kRefPrefix + value(sp.RefSP);
    }
}

SidewaysPlacement placeSideways(const LabelBox& effCool, const LabelBox& coolOff, const LabelBox& heatOff,
                                const LabelBox& ref) {
    SidewaysPlacement p;
    // With coolOff at left 200 and width 900, an overlap puts heatOff at 1200; otherwise it keeps
    // coolOff's left.
    p.heatOffLeft = overlaps(coolOff, heatOff) ? coolOff.left + coolOff.width + kOffLabelsGap : coolOff.left;
    // On an overlap the reference label moves left of the cooling label, 70 twips clear of it.
    // Otherwise the two labels' right edges line up.
    p.refLeft = overlaps(effCool, ref) ? effCool.left - ref.width - kRefLabelGap
                                       : effCool.left + effCool.width - ref.width;
    return p;
}

} // namespace main_window
