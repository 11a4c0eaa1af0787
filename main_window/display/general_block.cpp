// The General tab's block of the refresh: the setpoint graph, then the
// command combo boxes, the unit's reported state, the setpoint source and
// the occupancy setpoints, in the order the tab has always been filled, each
// step under the refresh's error rule with its line label.

#include "main_window/display/code_texts.h"
#include "main_window/display/display_helpers.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/general_command_texts.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/setpoint_graph_drawing.h"
#include "main_window/display/setpoint_source.h"
#include "main_window/display/switch_boxes.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/general_controls.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"

#include <optional>
#include <string>

namespace main_window {

namespace {
using device::VANTORXWSHP;
using platform::runtime::checked;
using Text = std::optional<std::string>;

constexpr const char* kWholeNumber = "#0";
constexpr auto kSuction2Label = form::shared::lblnvs[80];
constexpr auto kSuction2Box = form::general::txtnvoSuctionTemp2;

// One step of the block: a box and the text it shows (no text: the box keeps
// its own), or a step of its own.
struct Step {
    int label;
    platform::ui::ControlRef<platform::ui::Control> box{""};
    bool leftAloneWhileBusy = false;
    Text (*text)(const VANTORXWSHP&) = nullptr;
    void (*own)(FMain&, RefreshRule&) = nullptr;
};

template <class P> const P& point(const std::shared_ptr<P>& p) {
    return checked(p);
}

Text text(std::string_view t) {
    return std::string(t);
}
Text text(std::optional<std::string_view> t) {
    return t ? Text(std::string(*t)) : std::nullopt;
}

template <auto Getter> Text temperature(const VANTORXWSHP& m) {
    return FormatTemperature(point((m.*Getter)()).Value());
}

template <auto Member> Text setpoint(const VANTORXWSHP& m) {
    return FormatTemperature((point(m.nciSetpoints()).*Member)());
}

// Compressor 2's suction shows once the Status tab has been filled (a dual
// compressor unit is then in view); before that, neither label nor box.
void showSuction2(FMain& window, RefreshRule& rule) {
    const bool shown = window.statusIndex() != 0;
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
    if (rule.test([&] { return window.ctl(form::general::cbonviComprEnable).Tag() != display::kBusy; }))
        display::writeText(window, rule, form::general::cbonviComprEnable,
                           [&] { return std::string(*command); });
}

using display::Occupancy;

const Step kSteps[] = {
    {.label = 86,
     .box = form::general::cbonviApplicMode,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::hvacModeChoiceText(point(m.nviApplicMode()).Value()));
         }},
    {.label = 87,
     .box = form::shared::txtnvoHeatCoolAuto[form::kGeneralElement],
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::heatCoolAutoText(point(m.nvoHeatCoolAuto()).Value()));
         }},
    {.label = 88,
     .own =
         [](FMain& w, RefreshRule& rule) {
             display::showTwoPosition(w, rule, form::shared::txtnvoFanOnAuto[form::kGeneralElement],
                                      display::kFanOnAutoTexts, &VANTORXWSHP::nvoFanOnAuto);
         }},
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
    {.label = 91,
     .box = form::shared::txtnciByPassTime[form::kGeneralElement],
     .text =
         [](const VANTORXWSHP& m) {
             return Text(platform::runtime::formatNumber(point(m.nciBypassTime()).Value(), kWholeNumber));
         }},
    {.label = 91,
     .box = form::general::cbonviOccSensor,
     .leftAloneWhileBusy = true,
     .text =
         [](const VANTORXWSHP& m) {
             return text(
                 display::occupancyText(Occupancy::SensorGeneralTab, point(m.nviOccSensor()).Value()));
         }},
    {.label = 92,
     .box = form::shared::txtnvoEffectOccup[form::kGeneralElement],
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::occupancyText(Occupancy::Effective, point(m.nvoEffectOccup()).Value()));
         }},
    {.label = 93,
     .box = form::shared::txtnvoLocalSpaceTemp[form::kGeneralElement],
     .text = temperature<&VANTORXWSHP::nvoLocalSpaceTmp>},
    {.label = 93,
     .box = form::shared::txtnvoSpaceTemp[form::kGeneralElement],
     .text = temperature<&VANTORXWSHP::nvoSpaceTemp>},
    {.label = 94,
     .box = form::shared::txtnviSpaceTemp[form::kGeneralElement],
     .leftAloneWhileBusy = true,
     .text = temperature<&VANTORXWSHP::nviSpaceTemp>},
    {.label = 95,
     .own =
         [](FMain& w, RefreshRule& rule) {
             display::showTwoPosition(w, rule, form::general::txtnvoHumidistat_gen, display::kHumidistatTexts,
                                      &VANTORXWSHP::nvoHumidistat);
         }},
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
    {.label = 97,
     .box = form::shared::txtCurrentAlarm[form::kGeneralElement],
     .text = [](const VANTORXWSHP& m) { return Text(point(m.nvoCurrentAlarm()).Value()); }},
    {.label = 97,
     .box = form::shared::txtPreviousAlarm[form::kGeneralElement],
     .text = [](const VANTORXWSHP& m) { return Text(point(m.nvoPreviousAlarm()).Value()); }},
    {.label = 97,
     .box = form::shared::txtnvoKRNHPUnitStat[form::kGeneralElement],
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::unitStateText(point(m.nvoKrnHPUnitStat()).Value()));
         }},
    {.label = 97,
     .box = form::shared::txtnvoUnitStatus[form::kGeneralElement],
     .text =
         [](const VANTORXWSHP& m) { return text(display::hvacModeText(point(m.nvoUnitStatus()).Mode())); }},
    // The six occupancy setpoints are rewritten even while being edited.
    {.label = 97,
     .box = form::shared::txtOccClgSpt[form::kGeneralElement],
     .text = setpoint<&points::cp::SCPTsetPnts::occupied_cool>},
    {.label = 97,
     .box = form::shared::txtUnOccClgSpt[form::kGeneralElement],
     .text = setpoint<&points::cp::SCPTsetPnts::unoccupied_cool>},
    {.label = 97,
     .box = form::shared::txtStbyClgSpt[form::kGeneralElement],
     .text = setpoint<&points::cp::SCPTsetPnts::standby_cool>},
    {.label = 97,
     .box = form::shared::txtOccHtgSpt[form::kGeneralElement],
     .text = setpoint<&points::cp::SCPTsetPnts::occupied_heat>},
    {.label = 97,
     .box = form::shared::txtUnOccHtgSpt[form::kGeneralElement],
     .text = setpoint<&points::cp::SCPTsetPnts::unoccupied_heat>},
    {.label = 97,
     .box = form::shared::txtStbyHtgSpt[form::kGeneralElement],
     .text = setpoint<&points::cp::SCPTsetPnts::standby_heat>},
    {.label = 97,
     .box = form::shared::txtnvoEffectSpt[form::kGeneralElement],
     .text = temperature<&VANTORXWSHP::nvoEffectSetpt>},
    {.label = 97,
     .box = form::shared::txtDischAirTemp[form::kGeneralElement],
     .text = temperature<&VANTORXWSHP::nvoDischAirTemp>},
    {.label = 97,
     .box = form::shared::txtEWT[form::kGeneralElement],
     .text = temperature<&VANTORXWSHP::nvoEWT>},
    {.label = 97,
     .box = form::shared::txtLWT[form::kGeneralElement],
     .text = temperature<&VANTORXWSHP::nvoLWT>},
    {.label = 97,
     .box = form::general::txtnvoSuctionTemp1,
     .text = temperature<&VANTORXWSHP::nvoSuctionTemp1>},
    {.label = 97, .box = kSuction2Box, .text = temperature<&VANTORXWSHP::nvoSuctionTemp2>},
    {.label = 97, .own = showSuction2},
    {.label = 97,
     .box = form::shared::txtnvoPumprequest[form::kGeneralElement],
     .text =
         [](const VANTORXWSHP& m) {
             return text(display::pumpRequestText(point(m.nvoPumpRequest()).State()));
         }},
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
    // A box being edited keeps the user's text; a Tag that cannot be read
    // counts as not busy.
    if (step.leftAloneWhileBusy && !rule.test([&] { return window.ctl(step.box).Tag() != display::kBusy; }))
        return;
    const auto value = rule.select([&] { return step.text(checked(window.m_DeviceModel())); });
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
