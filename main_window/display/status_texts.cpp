// The Status tab's texts. The refresh always fills the dual view's set
// (m_StatusIndex 1) and puts that view in sight.

#include "main_window/display/code_texts.h"
#include "main_window/display/display_helpers.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/status_sections.h"
#include "main_window/display/switch_boxes.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/form/status_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"

#include <string>

namespace main_window {

namespace {

using platform::runtime::checked;

using display::writeText;

constexpr float kInSight = 60;
constexpr float kOutOfSight = 16000;

std::string version(std::uint8_t major, std::uint8_t minor) {
    return std::to_string(major) + "." + std::to_string(minor);
}

void placeViews(FMain& window, RefreshRule& rule) {
    rule.step([&] { window.setStatusIndex(1); });
    rule.step([&] { window.ctl(form::status::picSingleCompressorSystem).setLeft(kOutOfSight); });
    rule.step([&] { window.ctl(form::status::picDualCompressorSystem).setLeft(kInSight); });
}

// The option boxes exist once, on the dual view.
void showOptions(FMain& window, RefreshRule& rule) {
    const auto out = [&] { return window.m_DeviceModel()->nvoBinaryOut(); };
    if (rule.test([&] { return window.coolDehumidOption() == 2; })) {
        if (rule.test([&] { return checked(out()).Bit11(); }))
            writeText(window, rule, form::status::txtHydroCoolVlv[0], [] { return std::string("OPEN"); });
        else
            writeText(window, rule, form::status::txtHydroCoolVlv[0], [] { return std::string("CLOSED"); });
        display::show(window, rule, form::status::txtHydroCoolVlv[0], true);
        display::show(window, rule, form::status::lblHydroCoolVlv[0], true);
    } else {
        display::show(window, rule, form::status::txtHydroCoolVlv[0], false);
        display::show(window, rule, form::status::lblHydroCoolVlv[0], false);
    }

    struct SecondaryHeat {
        const char* on;
        const char* off;
        const char* caption;
    };
    static constexpr SecondaryHeat kHeats[] = {
        {"ON", "OFF", "Supplemental Elec Heat"},
        {"ON", "OFF", "Boilerless Elec Heat"},
        {"OPEN", "CLOSED", "Hydronic Heating Valve"},
    };
    const std::int32_t option = window.secondaryHeatOption();
    if (option >= 1 && option <= 3) {
        const SecondaryHeat& heat = kHeats[option - 1];
        if (rule.test([&] { return checked(out()).Bit12(); }))
            writeText(window, rule, form::status::txtSecondaryHeat[0], [&] { return std::string(heat.on); });
        else
            writeText(window, rule, form::status::txtSecondaryHeat[0], [&] { return std::string(heat.off); });
        display::writeCaption(window, rule, form::status::lblSecondaryHeat[0],
                              [&] { return std::string(heat.caption); });
        display::show(window, rule, form::status::lblSecondaryHeat[0], true);
        display::show(window, rule, form::status::txtSecondaryHeat[0], true);
    } else {
        display::show(window, rule, form::status::lblSecondaryHeat[0], false);
        display::show(window, rule, form::status::txtSecondaryHeat[0], false);
    }
}

void showVersionsAndModes(FMain& window, RefreshRule& rule) {
    const int i = window.statusIndex();
    const auto model = [&] { return window.m_DeviceModel(); };
    writeText(window, rule, form::shared::txtUnitAppVer[i], [&] {
        return version(checked(model()->nciUnitAppMajVer()).Value(),
                       checked(model()->nciUnitAppMinVer()).Value());
    });
    writeText(window, rule, form::shared::txtLonAppVer[i], [&] {
        return version(checked(model()->nciDevMajVer()).Value(), checked(model()->nciDevMinVer()).Value());
    });

    writeText(window, rule, form::shared::txtnvoEffectSpt[i],
              [&] { return FormatTemperature(checked(model()->nvoEffectSetpt()).Value()); });
    writeText(window, rule, form::status::txtnviApplicMode[i],
              [&] { return std::string(display::hvacModeText(checked(model()->nviApplicMode()).Value())); });
    writeText(window, rule, form::shared::txtnvoUnitStatus[i],
              [&] { return std::string(display::hvacModeText(checked(model()->nvoUnitStatus()).Mode())); });
    writeText(window, rule, form::shared::txtnvoKRNHPUnitStat[i], [&] {
        return std::string(display::unitStateText(checked(model()->nvoKrnHPUnitStat()).Value()));
    });

    using Setpoints = points::cp::SCPTsetPnts;
    struct SetpointBox {
        platform::ui::ControlArrayRef<platform::ui::TextBox> box;
        double (Setpoints::*member)() const;
    };
    static constexpr SetpointBox kSetpoints[] = {
        {form::shared::txtOccClgSpt, &Setpoints::occupied_cool},
        {form::shared::txtUnOccClgSpt, &Setpoints::unoccupied_cool},
        {form::shared::txtStbyClgSpt, &Setpoints::standby_cool},
        {form::shared::txtOccHtgSpt, &Setpoints::occupied_heat},
        {form::shared::txtUnOccHtgSpt, &Setpoints::unoccupied_heat},
        {form::shared::txtStbyHtgSpt, &Setpoints::standby_heat},
    };
    for (const auto& s : kSetpoints)
        writeText(window, rule, s.box[i],
                  [&] { return FormatTemperature((checked(model()->nciSetpoints()).*s.member)()); });

    writeText(window, rule, form::shared::txtCurrentAlarm[i],
              [&] { return checked(model()->nvoCurrentAlarm()).Value(); });
    writeText(window, rule, form::shared::txtPreviousAlarm[i],
              [&] { return checked(model()->nvoPreviousAlarm()).Value(); });
}

void showOccupancyFlowAndHumidity(FMain& window, RefreshRule& rule) {
    using display::Occupancy;
    const int i = window.statusIndex();
    const auto model = [&] { return window.m_DeviceModel(); };
    const auto occupancy = [&](platform::ui::ControlArrayRef<platform::ui::TextBox> box, Occupancy source,
                               auto code) {
        writeText(window, rule, box[i], [&] { return std::string(display::occupancyText(source, code())); });
    };
    occupancy(form::status::txtnviOccSch, Occupancy::Schedule,
              [&] { return checked(model()->nviOccSchedule()).current_state(); });
    rule.label(58);
    occupancy(form::status::txtOccManCmd, Occupancy::ManualCommand,
              [&] { return checked(model()->nviOccManCmd()).Value(); });
    rule.label(60);
    writeText(window, rule, form::shared::txtnciByPassTime[i], [&] {
        return platform::runtime::formatNumber(checked(model()->nciBypassTime()).Value(), "#0");
    });
    rule.label(62);
    occupancy(form::status::txtnviOccSensor, Occupancy::SensorStatusTab,
              [&] { return checked(model()->nviOccSensor()).Value(); });
    rule.label(63);
    occupancy(form::shared::txtnvoEffectOccup, Occupancy::Effective,
              [&] { return checked(model()->nvoEffectOccup()).Value(); });

    rule.label(64);
    writeText(window, rule, form::shared::txtnvoPumprequest[i], [&] {
        return std::string(display::pumpRequestText(checked(model()->nvoPumpRequest()).State()));
    });
    const bool pumpOutput = rule.test([&] { return checked(model()->nvoBinaryOut()).Bit3(); });
    display::show(window, rule, form::status::lblPumpRequest[i], pumpOutput);

    rule.label(65);
    if (const auto flow = display::readFlow(window, rule))
        writeText(window, rule, form::shared::txtnviComprEnable[i],
                  [&] { return std::string(display::flowText(flow->state, flow->value)); });
    rule.label(66);
    display::showTwoPosition(window, rule, form::status::txtnvoHumidistat_stat[i], display::kHumidistatTexts,
                             &device::VANTORXWSHP::nvoHumidistat);
}

} // namespace

void showStatusTexts(FMain& window, RefreshRule& rule) {
    rule.label(50);
    placeViews(window, rule);
    showOptions(window, rule);
    showVersionsAndModes(window, rule);
    showOccupancyFlowAndHumidity(window, rule);
}

void showStatusTemperatures(FMain& window, RefreshRule& rule) {
    const int i = window.statusIndex();
    const auto model = [&] { return window.m_DeviceModel(); };
    rule.label(68);
    writeText(window, rule, form::shared::txtnvoHeatCoolAuto[i], [&] {
        return std::string(display::heatCoolAutoText(checked(model()->nvoHeatCoolAuto()).Value()));
    });
    display::showTwoPosition(window, rule, form::shared::txtnvoFanOnAuto[i], display::kFanOnAutoTexts,
                             &device::VANTORXWSHP::nvoFanOnAuto);
    writeText(window, rule, form::shared::txtLWT[i],
              [&] { return FormatTemperature(checked(model()->nvoLWT()).Value()); });
    writeText(window, rule, form::shared::txtEWT[i],
              [&] { return FormatTemperature(checked(model()->nvoEWT()).Value()); });
    writeText(window, rule, form::shared::txtDischAirTemp[i],
              [&] { return FormatTemperature(checked(model()->nvoDischAirTemp()).Value()); });
    writeText(window, rule, form::shared::txtnvoSpaceTemp[i],
              [&] { return FormatTemperature(checked(model()->nvoSpaceTemp()).Value()); });
}

} // namespace main_window
