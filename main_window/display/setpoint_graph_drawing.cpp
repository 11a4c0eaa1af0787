#include "main_window/display/setpoint_graph_drawing.h"

#include "main_window/display/effective_setpoints.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/setpoint_graph.h"
#include "main_window/form/general_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"

namespace main_window {

namespace {
using platform::runtime::checked;
using platform::ui::Label;

constexpr auto kGraph = form::general::picSetpointGraph;
constexpr auto kMarkLines = form::general::lnSetpoint;
constexpr auto kMarkLabels = form::general::lblnvoSP;

// The six occupancy members of nciSetpoints or nvoSetptShift.
template <class Setpoints> OccupancySetpoints membersOf(const Setpoints& s) {
    return {s.occupied_cool(), s.unoccupied_cool(), s.standby_cool(),
            s.occupied_heat(), s.unoccupied_heat(), s.standby_heat()};
}

// The values the effective setpoints are derived from. A read that fails is
// logged and leaves the value that takes the branch its failed test would
// have taken: the local source, the long range, occupied.
EffectiveSetpointInputs readInputs(FMain& window, RefreshRule& rule) {
    EffectiveSetpointInputs in;
    in.localSptEnable = 1;
    in.longRange = true;
    const auto model = [&]() -> device::VANTORXWSHP& { return checked(window.m_DeviceModel()); };
    rule.step([&] { in.occupancy = checked(model().nvoEffectOccup()).Value(); });
    rule.step([&] { in.setpoints = membersOf(checked(model().nciSetpoints())); });
    rule.step([&] { in.localSptEnable = checked(model().nciLocSptEnable()).Value(); });
    rule.step([&] { in.longRange = checked(model().nvoBinaryIn()).Bit4(); });
    rule.step([&] { in.localSetpoint = checked(model().nvoSetpoint()).Value(); });
    rule.step([&] { in.shift = membersOf(checked(model().nvoSetptShift())); });
    rule.step([&] { in.remoteSetpoint = checked(model().nviSetPoint()).Value(); });
    rule.step([&] { in.remoteOffset = checked(model().nviSetptOffset()).Value(); });
    rule.step([&] { in.occDiff = checked(model().nciOccDiff()).Value(); });
    rule.step([&] { in.unoccDiff = checked(model().nciUnoccDiff()).Value(); });
    return in;
}

// A mark stays horizontal: Y2 follows the Y1 just set.
void placeLine(FMain& window, RefreshRule& rule, int index, float y) {
    rule.step([&] {
        auto& line = window.ctl(kMarkLines[index]);
        line.setY1(y);
        line.setY2(line.Y1());
    });
}

void placeLabel(FMain& window, RefreshRule& rule, int index, float top, const EffectiveSetpoints& sp) {
    rule.step([&] { window.ctl(kMarkLabels[index]).setTop(top); });
    rule.step([&] { window.ctl(kMarkLabels[index]).setCaption(markCaption(index, sp)); });
}

LabelBox boxOf(const Label& label) {
    return {label.Left(), label.Top(), label.Width(), label.Height()};
}
} // namespace

bool drawSetpointGraph(FMain& window, RefreshRule& rule) {
    // A refresh or a user action may run inside the yield; when it ended the
    // plug-in or bound another device, this refresh has nothing left to show.
    if (!rule.yieldToEvents())
        return false;

    const auto model = [&]() -> device::VANTORXWSHP& { return checked(window.m_DeviceModel()); };
    if (!rule.test([&] { return checked(model().nvoBinaryIn()).Bit5(); })) {
        // Thermostat control: no graph; its marks stay as they were.
        rule.step([&] { window.ctl(kGraph).setVisible(false); });
        return true;
    }

    bool si = false;
    rule.step([&] { si = checked(model().nvoSpaceTemp()).SI(); });
    const GraphScale scale = graphScale(si);
    rule.step([&] { window.ctl(form::general::lblMax).setCaption(scale.maxCaption); });
    rule.step([&] { window.ctl(form::general::lblMin).setCaption(scale.minCaption); });
    rule.step([&] { window.ctl(kGraph).setVisible(true); });

    const EffectiveSetpoints sp =
        ComputeEffectiveSetpoints(readInputs(window, rule), scale.ScaleMin, scale.ScaleMax);

    float y1 = 0, y2 = 0, circleHeight = 0;
    double spaceTemp = 0;
    rule.step([&] {
        const auto& scaleLine = window.ctl(form::general::lnScale);
        y1 = scaleLine.Y1();
        y2 = scaleLine.Y2();
    });
    rule.step([&] { circleHeight = window.ctl(form::general::shpSetPoint).Height(); });
    rule.step([&] { spaceTemp = checked(model().nvoSpaceTemp()).Value(); });
    const GraphMarks marks = placeMarks(sp, spaceTemp, y1, y2, scale, circleHeight);

    rule.step([&] { window.ctl(form::general::shpSetPoint).setTop(marks.circleTop); });
    placeLabel(window, rule, kRefLabel, marks.labelTop[kRefLabel], sp);
    placeLine(window, rule, kSpaceTemp, marks.lineY[kSpaceTemp]);
    for (int mark : {kEffCool, kCoolOff, kEffHeat, kHeatOff}) {
        placeLine(window, rule, mark, marks.lineY[mark]);
        placeLabel(window, rule, mark, marks.labelTop[mark], sp);
    }

    // Sideways, with the sizes of the captions just set.
    rule.step([&] {
        const auto placed = placeSideways(
            boxOf(window.ctl(kMarkLabels[kEffCool])), boxOf(window.ctl(kMarkLabels[kCoolOff])),
            boxOf(window.ctl(kMarkLabels[kHeatOff])), boxOf(window.ctl(kMarkLabels[kRefLabel])));
        window.ctl(kMarkLabels[kHeatOff]).setLeft(placed.heatOffLeft);
        window.ctl(kMarkLabels[kRefLabel]).setLeft(placed.refLeft);
    });
    return true;
}

} // namespace main_window
