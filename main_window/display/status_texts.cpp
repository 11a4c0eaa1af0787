// The Status tab's texts. The refresh always fills the dual view's set
// (m_StatusIndex form::kDualView) and puts that view in sight.

#include "main_window/display/code_texts.h"
#include "main_window/display/display_helpers.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/point_boxes.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/status_sections.h"
#include "main_window/display/switch_boxes.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/form/status_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"

#include <string>

namespace main_window {

namespace {

using platform::runtime::checked;

using display::showPoint;
using display::writeText;
namespace shared = form::shared;

// The view in sight sits at left position 60. The other view is moved to 16000 instead of being
// made invisible.
constexpr float kInSight = 60;
constexpr float kOutOfSight = 16000;

// Joins major and minor as decimal numbers with a dot, so 3 and 12 give 3.12. std::to_string
// prints the bytes as numbers, not characters.
std::string version(std::uint8_t major, std::uint8_t minor) {
    return std::to_string(major) + "." + std::to_string(minor);
}

// Sets the status index to the dual view before any later section reads it, then moves the single
// view out and the dual view in.
void placeViews(FMain& window, RefreshRule& rule) {
    rule.step([&] { window.setStatusIndex(form::kDualView); });
    rule.step([&] { window.ctl(form::status::picSingleCompressorSystem).setLeft(kOutOfSight); });
    rule.step([&] { window.ctl(form::status::picDualCompressorSystem).setLeft(kInSight); });
}

// The option boxes exist once, on the dual view.
void showOptions(FMain& window, RefreshRule& rule) {
    const auto out = [&] { return window.m_DeviceModel()->nvoBinaryOut(); };
    // Cool/dehumid option 2 shows the hydronic cool valve as OPEN or CLOSED by output bit 11. Any
    // other option hides both the box and its label.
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
    // One row per secondary heat option from 1 to 3, giving the on text, the off text and the
    // label caption.
    static constexpr SecondaryHeat kHeats[] = {
        {"ON", "OFF", "Supplemental Elec Heat"},
        {"ON", "OFF", "Boilerless Elec Heat"},
        {"OPEN", "CLOSED", "Hydronic Heating Valve"},
    };
    const std::int32_t option = window.secondaryHeatOption();
    // Options outside 1 to 3, zero included, hide the label and the box, so kHeats is indexed only
    // with 0 to 2. For example, option 3 picks row 2, the hydronic valve.
    if (option >= 1 && option <= 3) {
        const SecondaryHeat& heat = kHeats[option - 1];
        // Output bit 12 picks the row's on or off text.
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
    // Each version box reads its major and minor bytes inside one text write, then the listed
    // point boxes follow at element i.
    writeText(window, rule, form::shared::txtUnitAppVer[i], [&] {
        return version(checked(model()->nciUnitAppMajVer()).Value(),
                       checked(model()->nciUnitAppMinVer()).Value());
    });
    writeText(window, rule, form::shared::txtLonAppVer[i], [&] {
        return version(checked(model()->nciDevMajVer()).Value(), checked(model()->nciDevMinVer()).Value());
    });

    display::showPoints<shared::txtnvoEffectSpt, form::status::txtnviApplicMode, shared::txtnvoUnitStatus,
                        shared::txtnvoKRNHPUnitStat, shared::txtOccClgSpt, shared::txtUnOccClgSpt,
                        shared::txtStbyClgSpt, shared::txtOccHtgSpt, shared::txtUnOccHtgSpt,
                        shared::txtStbyHtgSpt, shared::txtCurrentAlarm, shared::txtPreviousAlarm>(window,
                                                                                                  rule, i);
}

void showOccupancyFlowAndHumidity(FMain& window, RefreshRule& rule) {
    const int i = window.statusIndex();
    const auto model = [&] { return window.m_DeviceModel(); };
    showPoint<form::status::txtnviOccSch>(window, rule, i);
    rule.label(58);
    showPoint<form::status::txtOccManCmd>(window, rule, i);
    rule.label(60);
    showPoint<shared::txtnciByPassTime>(window, rule, i);
    rule.label(62);
    showPoint<form::status::txtnviOccSensor>(window, rule, i);
    rule.label(63);
    showPoint<shared::txtnvoEffectOccup>(window, rule, i);

    rule.label(64);
    showPoint<shared::txtnvoPumprequest>(window, rule, i);
    // The pump request label follows output bit 3, while its text box shows the point itself.
    const bool pumpOutput = rule.test([&] { return checked(model()->nvoBinaryOut()).Bit3(); });
    display::show(window, rule, form::status::lblPumpRequest[i], pumpOutput);

    rule.label(65);
    // The flow box is written only when readFlow returns a reading; otherwise it keeps its earlier
    // text.
    if (const auto flow = display::readFlow(window, rule))
        writeText(window, rule, form::shared::txtnviComprEnable[i],
                  [&] { return std::string(display::flowText(flow->state, flow->value)); });
    rule.label(66);
    showPoint<form::status::txtnvoHumidistat_stat>(window, rule, i);
}

} // namespace

void showStatusTexts(FMain& window, RefreshRule& rule) {
    rule.label(50);
    // Must run first: every later Status section indexes its boxes by the status index that
    // placeViews sets.
    placeViews(window, rule);
    showOptions(window, rule);
    showVersionsAndModes(window, rule);
    showOccupancyFlowAndHumidity(window, rule);
}

void showStatusTemperatures(FMain& window, RefreshRule& rule) {
    const int i = window.statusIndex();
    rule.label(68);
    display::showPoints<shared::txtnvoHeatCoolAuto, shared::txtnvoFanOnAuto, shared::txtLWT, shared::txtEWT,
                        shared::txtDischAirTemp, shared::txtnvoSpaceTemp>(window, rule, i);
}

} // namespace main_window
