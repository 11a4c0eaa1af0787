#pragma once
// The setpoint graph's arithmetic, free of the window: the scale for the
// device's unit, where a temperature stands on the scale line, the five
// marks with their captions, and the sideways placement of the two labels
// that can run into a neighbour. The General block applies the results to
// picSetpointGraph's controls; label sizes come from the toolkit after the
// captions are set, so the placement is a second, separate step.

#include "main_window/display/effective_setpoints.h"

#include <array>
#include <string>

namespace main_window {

// The scale's bounds and their captions, by the unit of nvoSpaceTemp.
struct GraphScale {
    int ScaleMin;
    int ScaleMax;
    const char* minCaption;
    const char* maxCaption;
};
GraphScale graphScale(bool si);

// Where temperature t stands on the scale line from y1 (ScaleMax) down to y2
// (ScaleMin), in twips. Not clamped: a temperature off the scale lands off
// the line, and a far-off one outside the picture.
float ScaleY(double t, float y1, float y2, const GraphScale& scale);

// The marks and labels, in the order lnSetpoint / lblnvoSP number them.
enum GraphMark { kEffCool = 0, kCoolOff = 1, kHeatOff = 2, kEffHeat = 3, kSpaceTemp = 4 };
// lblnvoSP(4) is the reference setpoint's label; lnSetpoint(4) the space
// temperature's line, which has no label of its own.
inline constexpr int kRefLabel = 4;

struct GraphMarks {
    std::array<float, 5> lineY{};    // lnSetpoint(i): Y1 and Y2
    float circleTop = 0;             // shpSetPoint.Top: centred on RefSP
    std::array<float, 5> labelTop{}; // lblnvoSP(i).Top
};

// The marks for one drawing. scaleY1/scaleY2 are lnScale's ends as the line
// stands; circleHeight is shpSetPoint's height.
GraphMarks placeMarks(const EffectiveSetpoints& sp, double spaceTemp, float scaleY1, float scaleY2,
                      const GraphScale& scale, float circleHeight);

// The caption of lblnvoSP(label). Raises error 6 for a value that is not
// finite, so only that caption keeps its old text.
std::string markCaption(int label, const EffectiveSetpoints& sp);

// A label's box as the toolkit sized it, in twips.
struct LabelBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The lefts of lblnvoSP(2) and lblnvoSP(4). The heating-off label goes right
// of the cooling-off label when the two would overlap, else under it; the
// reference label goes left of the cooling label when they would overlap,
// else with its right edge under the cooling label's.
struct SidewaysPlacement {
    float heatOffLeft = 0;
    float refLeft = 0;
};
SidewaysPlacement placeSideways(const LabelBox& effCool, const LabelBox& coolOff, const LabelBox& heatOff,
                                const LabelBox& ref);

} // namespace main_window
