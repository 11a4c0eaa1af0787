/*
 * Shows which setpoint source is in force and enables only its controls. The source is remote when
 * nciLocSptEnable is 0, long range when nvoBinaryIn bit 4 is set, and short range otherwise. The
 * shift box gets the applicable nvoSetptShift member for short range and "N/A" for the other two.
 * The status version shows five points, then the source. The General version shows each point only
 * where notBusy allows, then the source with its frames, then the enable combo's text. Every read
 * and write runs through the RefreshRule.
 */
#include "main_window/display/setpoint_source.h"

#include "main_window/display/display_helpers.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/point_boxes.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/form/general_controls.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"

#include <string>

namespace main_window {

namespace {

using platform::runtime::checked;

using display::notBusy;

constexpr int kGeneralIndex = form::kGeneralElement;
// The status values and the status source are logged under separate labels; all of the General
// work is logged under 97.
constexpr int kStatusValuesLabel = 66;
constexpr int kStatusSourceLabel = 68;
constexpr int kGeneralLabel = 97;

constexpr const char* kNotApplicable = "N/A";
constexpr auto kShiftBox = form::shared::txtnvosetptShift;

// The controls of one tab that the source enables and disables.
struct Tab {
    int index;
    // Only the General tab has these frames, so enableFor leaves them alone elsewhere.
    bool frames; // the General tab's fraLongRange and fraShortRange
};

enum class Source { Remote, LongRange, ShortRange };

std::string temperature(double value) {
    return FormatTemperature(value);
}

void setEnabled(FMain& window, RefreshRule& rule, platform::ui::ControlRef<platform::ui::Control> control,
                bool enabled) {
    rule.step([&] { window.ctl(control).setEnabled(enabled); });
}

// For LongRange, nvoSetpoint's box and label are enabled, and the remote and shift controls are
// disabled.
void enableFor(FMain& window, RefreshRule& rule, const Tab& tab, Source source) {
    const bool remote = source == Source::Remote;
    const bool longRange = source == Source::LongRange;
    const bool shortRange = source == Source::ShortRange;
    setEnabled(window, rule, form::shared::txtnviSetpoint[tab.index], remote);
    setEnabled(window, rule, form::shared::lblnviSetpoint[tab.index], remote);
    setEnabled(window, rule, form::shared::txtnviSetptOffset[tab.index], remote);
    setEnabled(window, rule, form::shared::lblnviSetptOffset[tab.index], remote);
    if (tab.frames)
        setEnabled(window, rule, form::general::fraLongRange, longRange);
    setEnabled(window, rule, form::shared::txtnvoSetpoint[tab.index], longRange);
    setEnabled(window, rule, form::shared::lblLongRange[tab.index], longRange);
    if (tab.frames)
        setEnabled(window, rule, form::general::fraShortRange, shortRange);
    setEnabled(window, rule, kShiftBox[tab.index], shortRange);
    setEnabled(window, rule, form::shared::lblShortRange[tab.index], shortRange);
}

// The shift in force: by the effective occupancy, then by heating or cooling.
void showShift(FMain& window, RefreshRule& rule, const Tab& tab) {
    using Setpoints = points::nv::SNVT_temp_setpt;
    struct Member {
        double (Setpoints::*get)() const;
        const char* name;
    };
    const auto occupancy =
        rule.select([&] { return checked(window.m_DeviceModel()->nvoEffectOccup()).Value(); });
    // When the occupancy cannot be read, the shift box keeps its old text and tooltip.
    if (!occupancy)
        return;
    // A throwing test counts as met, so an unknown mode picks the cooling members.
    const bool cooling = rule.test([&] { return HeatCoolState(*window.m_DeviceModel()) == kCooling; });
    Member member{};
    // Occupancy 1 picks the unoccupied member and 3 the standby member. With occupancy 3 while
    // cooling, the box shows standby_cool.
    switch (*occupancy) {
    case 1:
        member = cooling ? Member{&Setpoints::unoccupied_cool, "nvoSetptShift.unoccupied_cool"}
                         : Member{&Setpoints::unoccupied_heat, "nvoSetptShift.unoccupied_heat"};
        break;
    case 3:
        member = cooling ? Member{&Setpoints::standby_cool, "nvoSetptShift.standby_cool"}
                         : Member{&Setpoints::standby_heat, "nvoSetptShift.standby_heat"};
        break;
    default: // occupied, bypass and no value alike
        member = cooling ? Member{&Setpoints::occupied_cool, "nvoSetptShift.occupied_cool"}
                         : Member{&Setpoints::occupied_heat, "nvoSetptShift.occupied_heat"};
        break;
    }
    display::writeText(window, rule, kShiftBox[tab.index], [&] {
        return temperature((checked(window.m_DeviceModel()->nvoSetptShift()).*member.get)());
    });
    // The tooltip names the member shown, so the box says which shift it holds.
    rule.step([&] { window.ctl(kShiftBox[tab.index]).setToolTipText(member.name); });
}

// The source in force, its boxes enabled, the others disabled.
void showSource(FMain& window, RefreshRule& rule, const Tab& tab, bool remoteWritesNotApplicable) {
    const auto model = [&] { return window.m_DeviceModel(); };
    // The tests run in order. A throwing first test counts as met, so an unreadable
    // nciLocSptEnable enables the remote controls.
    if (rule.test([&] { return checked(model()->nciLocSptEnable()).Value() == 0; })) {
        enableFor(window, rule, tab, Source::Remote);
        if (remoteWritesNotApplicable)
            display::writeText(window, rule, kShiftBox[tab.index],
                               [] { return std::string(kNotApplicable); });
    } else if (rule.test([&] { return checked(model()->nvoBinaryIn()).Bit4(); })) {
        enableFor(window, rule, tab, Source::LongRange);
        display::writeText(window, rule, kShiftBox[tab.index], [] { return std::string(kNotApplicable); });
    } else {
        enableFor(window, rule, tab, Source::ShortRange);
        showShift(window, rule, tab);
    }
}

} // namespace

void showSetpointSourceStatus(FMain& window, RefreshRule& rule) {
    // statusIndex picks which tab's copy of the shared boxes this fills.
    const int index = window.statusIndex();
    rule.label(kStatusValuesLabel);
    display::showPoints<form::shared::txtnviSpaceTemp, form::shared::txtnviSetpoint,
                        form::shared::txtnviSetptOffset, form::shared::txtnvoLocalSpaceTemp,
                        form::shared::txtnvoSetpoint>(window, rule, index);
    rule.label(kStatusSourceLabel);
    showSource(window, rule, Tab{index, false}, true);
}

void showSetpointSourceGeneral(FMain& window, RefreshRule& rule) {
    const Tab tab{kGeneralIndex, true};
    const auto model = [&] { return window.m_DeviceModel(); };
    rule.label(kGeneralLabel);
    display::showPoint<form::shared::txtnvoSetpoint>(window, rule, tab.index);
    // notBusy decides whether each box may be written now, so each box is checked on its own.
    if (notBusy(window, rule, form::shared::txtnviSetpoint[tab.index]))
        display::showPoint<form::shared::txtnviSetpoint>(window, rule, tab.index);
    // The remote case shows "N/A" here too, rather than a stale shift.
    showSource(window, rule, tab, true);
    // The offset comes after showSource, so it is written once its enabled state is set.
    if (notBusy(window, rule, form::shared::txtnviSetptOffset[tab.index]))
        display::showPoint<form::shared::txtnviSetptOffset>(window, rule, tab.index);
    if (notBusy(window, rule, form::general::cbonciLocSptEnable)) {
        const auto enable = rule.select([&] { return checked(model()->nciLocSptEnable()).Value(); });
        if (enable) {
            // 0 shows "Disable", 1 shows "Enable", and any other value shows "NULL". An unreadable
            // value leaves the text as it was.
            const char* text = *enable == 0 ? "Disable" : *enable == 1 ? "Enable" : "NULL";
            rule.step([&] { window.ctl(form::general::cbonciLocSptEnable).setText(text); });
        }
    }
}

} // namespace main_window
