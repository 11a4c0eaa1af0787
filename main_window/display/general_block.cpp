// The General tab's block of the refresh: the setpoint graph, then the
// command combo boxes, the unit's reported state, the setpoint source and
// the occupancy setpoints, in the order the tab has always been filled, each
// step under the refresh's error rule with its line label.

#include "main_window/display/code_texts.h"
#include "main_window/display/display_helpers.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/general_command_texts.h"
#include "main_window/display/point_boxes.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/setpoint_graph_drawing.h"
#include "main_window/display/setpoint_source.h"
#include "main_window/display/switch_boxes.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/general_controls.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"

#include <optional>
#include <string>

namespace main_window {

namespace {
using device::VANTORXWSHP;
using platform::runtime::checked;
using Text = std::optional<std::string>;

constexpr auto kSuction2Label = form::shared::lblnvs[80];
constexpr auto kSuction2Box = form::general::txtnvoSuctionTemp2;

// One step of the block: a command combo box and the text it shows (no
// text: the box keeps its own), a box of point_boxes.def, or a step of its
// own.
struct Step {
    int label;
    platform::ui::ControlRef<platform::ui::Control> box{""};
    bool leftAloneWhileBusy = false;
    Text (*text)(const VANTORXWSHP&) = nullptr;
    const display::PointBox* point = nullptr;
    void (*own)(FMain&, RefreshRule&) = nullptr;
};

// A box that shows its point as point_boxes.def declares it.
constexpr Step shows(int label, platform::ui::ControlRef<platform::ui::Control> box,
                     bool leftAloneWhileBusy = false) {
    return {.label = label,
            .box = box,
            .leftAloneWhileBusy = leftAloneWhileBusy,
            .point = &display::pointBox(box.name)};
}

template <class P> const P& point(const std::shared_ptr<P>& p) {
    return checked(p);
}

Text text(std::string_view t) {
    return std::string(t);
}
Text text(std::optional<std::string_view> t) {
    return t ? Text(std::string(*t)) : std::nullopt;
}

// Compressor 2's suction shows once the Status tab has been filled (a dual
// compressor unit is then in view); before that, neither label nor box.
void showSuction2(FMain& window, RefreshRule& rule) {
    const bool shown = window.statusIndex() != form::kSingleView;
    rule.step([&] { window.ctl(kSuction2Label).setVisible(shown); });
    rule.step([&] { window.ctl(kSuction2Box).setVisible(shown); });
}

// Proof of flow: one decision writes the flow text always and the command
// box unless it is being edited.
void showProofOfFlow(FMain& window, RefreshRule& rule) {
    const auto flow = display::readFlow(window, rule);
    if (!flow)
        return;
    display::writeText(window, rule, form::shared::txtnviComprEnable[form::kGeneralElement],
                       [&] { return std::string(display::flowText(flow->state, flow->value)); });
    const auto command = display::proofOfFlowCommandText(flow->state, flow->value);
    if (!command)
        return;
    if (display::notBusy(window, rule, form::general::cbonviComprEnable))
        display::writeText(window, rule, form::general::cbonviComprEnable,
                           [&] { return std::string(*command); });
}

using display::Occupancy;
using form::kGeneralElement;
namespace shared = form::shared;

constexpr Step kSteps[] = {
    {.label = 86,
     .box = form::general::cbonviApplicMode,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::hvacModeChoiceText(point(m.nviApplicMode()).Value()));
         }},
    shows(87, shared::txtnvoHeatCoolAuto[kGeneralElement]),
    shows(88, shared::txtnvoFanOnAuto[kGeneralElement]),
    {.label = 89,
     .box = form::general::cbonviFanOnAuto,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             const auto& fan = point(m.nviFanOnAuto());
             return text(display::levelCommandText(display::kFanCommandTexts, fan.State(), fan.Value()));
         }},
    {.label = 89,
     .box = form::general::cbonviOccSchedule,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             return text(
                 display::occupancyText(Occupancy::Schedule, point(m.nviOccSchedule()).current_state()));
         }},
    {.label = 90,
     .box = form::general::cbonviOccManCmd,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::occupancyText(Occupancy::ManualCommand, point(m.nviOccManCmd()).Value()));
         }},
    shows(91, shared::txtnciByPassTime[kGeneralElement]),
    {.label = 91,
     .box = form::general::cbonviOccSensor,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             return text(
                 display::occupancyText(Occupancy::SensorGeneralTab, point(m.nviOccSensor()).Value()));
         }},
    shows(92, shared::txtnvoEffectOccup[kGeneralElement]),
    shows(93, shared::txtnvoLocalSpaceTemp[kGeneralElement]),
    shows(93, shared::txtnvoSpaceTemp[kGeneralElement]),
    shows(94, shared::txtnviSpaceTemp[kGeneralElement], true),
    shows(95, form::general::txtnvoHumidistat_gen),
    {.label = 96,
     .box = form::general::cbonviHumidistat,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             const auto& humidistat = point(m.nviHumidistat());
             return text(display::levelCommandText(display::kHumidistatCommandTexts, humidistat.State(),
                                                   humidistat.Value()));
         }},
    {.label = 97, .own = showSetpointSourceGeneral},
    // Device texts go in as they come: the boxes show plain text.
    shows(97, shared::txtCurrentAlarm[kGeneralElement]),
    shows(97, shared::txtPreviousAlarm[kGeneralElement]),
    shows(97, shared::txtnvoKRNHPUnitStat[kGeneralElement]),
    shows(97, shared::txtnvoUnitStatus[kGeneralElement]),
    // The six occupancy setpoints are rewritten even while being edited.
    shows(97, shared::txtOccClgSpt[kGeneralElement]),
    shows(97, shared::txtUnOccClgSpt[kGeneralElement]),
    shows(97, shared::txtStbyClgSpt[kGeneralElement]),
    shows(97, shared::txtOccHtgSpt[kGeneralElement]),
    shows(97, shared::txtUnOccHtgSpt[kGeneralElement]),
    shows(97, shared::txtStbyHtgSpt[kGeneralElement]),
    shows(97, shared::txtnvoEffectSpt[kGeneralElement]),
    shows(97, shared::txtDischAirTemp[kGeneralElement]),
    shows(97, shared::txtEWT[kGeneralElement]),
    shows(97, shared::txtLWT[kGeneralElement]),
    shows(97, form::general::txtnvoSuctionTemp1),
    shows(97, kSuction2Box),
    {.label = 97, .own = showSuction2},
    shows(97, shared::txtnvoPumprequest[kGeneralElement]),
    {.label = 97, .own = showProofOfFlow},
    {.label = 97,
     .box = form::general::cbonviAuxHeatEnable,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::enableCommandText(point(m.nviAuxHeatEnable()).State()));
         }},
    {.label = 97,
     .box = form::general::cbonviEnergyHoldOff,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::enableCommandText(point(m.nviEnergyHoldOff()).State()));
         }},
};

void run(FMain& window, RefreshRule& rule, const Step& step) {
    rule.label(step.label);
    if (step.own) {
        step.own(window, rule);
        return;
    }
    if (step.point && step.point->twoPosition) {
        display::showPoint(window, rule, step.box, *step.point);
        return;
    }
    // A box being edited keeps the user's text.
    if (step.leftAloneWhileBusy && !display::notBusy(window, rule, step.box))
        return;
    const auto value = rule.select([&] {
        const VANTORXWSHP& model = checked(window.m_DeviceModel());
        return step.point ? Text(step.point->text(model)) : step.text(model);
    });
    if (!value || !*value)
        return;
    display::writeText(window, rule, step.box, [&] { return **value; });
}
} // namespace

void refreshGeneralTab(FMain& window, RefreshRule& rule) {
    rule.label(86);
    if (!drawSetpointGraph(window, rule))
        return;
    for (const Step& step : kSteps)
        run(window, rule, step);
}

} // namespace main_window
