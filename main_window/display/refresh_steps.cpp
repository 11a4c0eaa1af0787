/*
 * Three steps of a refresh, each read and write run through the RefreshRule, so a failure is
 * logged under the current label and the refresh goes on. syncUnits reads nvoSpaceTemp's unit once
 * and sets each listed temperature point to it where it differs. decodeOptions turns nvoBinaryIn
 * bits 20 to 23 into the window's secondary heat and cool/dehumidify option numbers.
 * syncPendingConfigProperties acts only while the window's pending flag is set: it asks for a full
 * synchronisation, clears the flag and yields, and its false return stops the refresh.
 */
#include "main_window/display/refresh_steps.h"

#include "main_window/display/refresh_rule.h"
#include "main_window/window/f_main.h"
#include "platform/lns/app_device.h"
#include "platform/runtime/checked_ref.h"
#include "platform/ui/screen.h"
#include "shell/mod_public.h"

#include <array>

namespace main_window {

namespace {

using device::VANTORXWSHP;

// Failures in the unit points are logged under 40. The last point, nciUnoccDiff, and the later
// steps are logged under 48.
constexpr int kUnitLabel = 40;
constexpr int kLateLabel = 48;
constexpr const char* kSyncDoneLine = "Performed Configuration Property Sync";
// The synchronisation asks for every configuration property of the device.
constexpr std::int32_t kSyncAll = 1;

// A temperature point whose unit follows nvoSpaceTemp's.
struct UnitPoint {
    bool (*si)(VANTORXWSHP& model);
    void (*setSi)(VANTORXWSHP& model, bool si);
    int label;
};

// Both lambdas capture nothing, so they convert to plain function pointers and the table can stay
// constexpr.
template <auto Getter> constexpr UnitPoint unitPoint(int label = kUnitLabel) {
    return {[](VANTORXWSHP& m) { return platform::runtime::checked((m.*Getter)()).SI(); },
            [](VANTORXWSHP& m, bool si) { platform::runtime::checked((m.*Getter)()).setSI(si); }, label};
}

// In this order; the other seven temperature points keep their own unit.
constexpr std::array<UnitPoint, 22> kUnitPoints{
    unitPoint<&VANTORXWSHP::nvoLocalSpaceTmp>(), unitPoint<&VANTORXWSHP::nvoDischAirTemp>(),
    unitPoint<&VANTORXWSHP::nvoEffectSetpt>(),   unitPoint<&VANTORXWSHP::nvoEWT>(),
    unitPoint<&VANTORXWSHP::nvoLWT>(),           unitPoint<&VANTORXWSHP::nvoSetpoint>(),
    unitPoint<&VANTORXWSHP::nvoSetptShift>(),    unitPoint<&VANTORXWSHP::nvoSuctionTemp1>(),
    unitPoint<&VANTORXWSHP::nviSetPoint>(),      unitPoint<&VANTORXWSHP::nviSetptOffset>(),
    unitPoint<&VANTORXWSHP::nviSpaceTemp>(),     unitPoint<&VANTORXWSHP::nciLowEwtSptGly>(),
    unitPoint<&VANTORXWSHP::nciLowEwtSptWtr>(),  unitPoint<&VANTORXWSHP::nciHydroClgOnSpt>(),
    unitPoint<&VANTORXWSHP::nciHydroHtgOnSpt>(), unitPoint<&VANTORXWSHP::nciStg2SptDiff>(),
    unitPoint<&VANTORXWSHP::nciLowTempProt>(),   unitPoint<&VANTORXWSHP::nciLowTempProtGL>(),
    unitPoint<&VANTORXWSHP::nciLowTmpProtDif>(), unitPoint<&VANTORXWSHP::nciOccDiff>(),
    unitPoint<&VANTORXWSHP::nciSetpoints>(),     unitPoint<&VANTORXWSHP::nciUnoccDiff>(kLateLabel),
};

} // namespace

void syncUnits(FMain& window, RefreshRule& rule) {
    rule.label(kUnitLabel);
    auto& model = *window.m_DeviceModel();
    // An unreadable reference counts as US.
    const bool si =
        rule.select([&] { return platform::runtime::checked(model.nvoSpaceTemp()).SI(); }).value_or(false);
    // A point whose unit cannot be read counts as differing, so the set is still tried; if that
    // fails too, it is logged again.
    for (const UnitPoint& point : kUnitPoints) {
        rule.label(point.label);
        if (rule.test([&] { return point.si(model) != si; }))
            rule.step([&] { point.setSi(model, si); });
    }
}

void decodeOptions(FMain& window, RefreshRule& rule) {
    rule.label(kLateLabel);
    // Every test reads the point and its bits anew.
    const auto bit = [&](int n) {
        const auto& in = platform::runtime::checked(window.m_DeviceModel()->nvoBinaryIn());
        switch (n) {
        case 20:
            return in.Bit20();
        case 21:
            return in.Bit21();
        case 22:
            return in.Bit22();
        default:
            return in.Bit23();
        }
    };
    // Bits 21 and 20 form a two-bit number: both set gives 3, bit 21 alone 2, bit 20 alone 1. A
    // throwing first test counts as met, so it gives 3.
    std::int32_t heat = 0;
    if (rule.test([&] { return bit(21) && bit(20); }))
        heat = 3;
    else if (rule.test([&] { return bit(21) && !bit(20); }))
        heat = 2;
    else if (rule.test([&] { return !bit(21) && bit(20); }))
        heat = 1;
    window.setSecondaryHeatOption(heat);

    // Bit 23 alone gives 2 and bit 22 alone gives 1; both or neither leave 0.
    std::int32_t cool = 0;
    if (rule.test([&] { return bit(23) && !bit(22); }))
        cool = 2;
    else if (rule.test([&] { return !bit(23) && bit(22); }))
        cool = 1;
    window.setCoolDehumidOption(cool);
}

bool syncPendingConfigProperties(FMain& window, RefreshRule& rule) {
    rule.label(kLateLabel);
    if (!window.syncCPsPending())
        return true;
    using platform::ui::MousePointer;
    rule.step([] { platform::ui::screen().setMousePointer(MousePointer::Hourglass); });
    // A failed request is only logged. The flag below is still cleared, so no later refresh
    // retries it.
    rule.step([&] { platform::runtime::checked(window.appDevice()).SyncConfigProperties(kSyncAll); });
    // Done before the yield: a refresh that runs inside it must not ask again.
    window.setSyncCPsPending(false);
    // On a false return the pointer stays the hourglass here; RefreshMainForm's PointerRestore
    // sets it back to the default.
    if (!rule.yieldToEvents())
        return false;
    rule.step([] { platform::ui::screen().setMousePointer(MousePointer::Default); });
    rule.step([] { shell::AddLogEntry(kSyncDoneLine); });
    return true;
}

} // namespace main_window
