#include "main_window/control/cp_boxes.h"

#include "main_window/control/f_main.h"
#include "main_window/control/input_texts.h"
#include "main_window/control/limit_value.h"
#include "main_window/control/setpoint_boxes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/error_scope.h"
#include "platform/ui/message_box.h"
#include "shell/mod_public.h"

#include <array>

namespace main_window {

namespace {

using platform::runtime::checked;
using V = device::VANTORXWSHP;
constexpr auto D1 = CpTextFormat::OneDecimal;
constexpr auto D0 = CpTextFormat::Whole;
constexpr auto RW = CpTextFormat::RoundedWhole;
constexpr auto K0 = kPlainRange;
constexpr auto K1 = kAbsoluteTemperature;
constexpr auto K2 = kTemperatureDifference;
constexpr auto NoPair = PairCheck::None;

#define CP_POINT(member) #member, &numberPoint < &V::member>

// Temperature limits in Fahrenheit, times in seconds, counts as they are.
const std::array<CpRow, 27> kRows{{
    {1, CP_POINT(nciLowPresAlmDly), D1, K0, 0, 120, 1, false, NoPair},
    {2, CP_POINT(nciMinCompOnTmr), D0, K0, 0, 1200, 1, false, NoPair},
    {3, CP_POINT(nciMinCompOffTmr), D0, K0, 0, 1200, 1, false, NoPair},
    {4, CP_POINT(nciIntStgOnTmr), D0, K0, 0, 1200, 1, false, NoPair},
    {5, CP_POINT(nciIntStgOffTmr), D0, K0, 0, 1200, 1, false, NoPair},
    {6, CP_POINT(nciBrownoutRef), RW, K0, 25, 8573, 0, false, NoPair},
    {7, CP_POINT(nciOccDiff), D1, K2, 1, 5, 1, false, PairCheck::Occupied},
    {8, CP_POINT(nciUnoccDiff), D1, K2, 2, 10, 1, false, PairCheck::Unoccupied},
    {9, CP_POINT(nciLowTempProtGL), D1, K1, 0, 50, 1, false, NoPair},
    {10, CP_POINT(nciLowTempProt), D1, K1, 0, 50, 1, false, NoPair},
    {11, CP_POINT(nciLowTmpProtDif), D1, K2, 2, 15, 1, false, NoPair},
    {12, CP_POINT(nciLowEwtSptGly), D1, K1, 15, 40, 1, false, NoPair},
    {13, CP_POINT(nciLowEwtSptWtr), D1, K1, 40, 65, 1, false, NoPair},
    {14, CP_POINT(nciLowLwtDiff), D1, K2, 2, 15, 1, true, NoPair},
    {15, CP_POINT(nciSptAdjMax), D1, K1, 55, 95, 1, true, NoPair},
    {16, CP_POINT(nciSptAdjMin), D1, K1, 55, 95, 1, true, NoPair},
    {17, CP_POINT(nciStg2SptDiff), D1, K2, 1, 5, 1, false, NoPair},
    {18, CP_POINT(nciStg3SptDiff), D1, K2, 1, 10, 1, true, NoPair},
    {19, CP_POINT(nciStg4SptDiff), D1, K2, 1, 10, 1, true, NoPair},
    {20, CP_POINT(nciHydronicDiff), D1, K2, 2, 10, 1, true, NoPair},
    {21, CP_POINT(nciHydroClgOnSpt), D1, K1, 50, 70, 1, false, NoPair},
    {22, CP_POINT(nciHydroHtgOnSpt), D1, K1, 70, 158, 1, false, NoPair},
    {23, CP_POINT(nviFanHours), RW, K0, 0, 65535, 0, false, NoPair},
    {24, CP_POINT(nviComp1Hours), RW, K0, 0, 65535, 0, false, NoPair},
    {25, CP_POINT(nviComp1Starts), RW, K0, 0, 65535, 0, false, NoPair},
    {26, CP_POINT(nviComp2Hours), RW, K0, 0, 65535, 0, false, NoPair},
    {27, CP_POINT(nviComp2Starts), RW, K0, 0, 65535, 0, false, NoPair},
}};

#undef CP_POINT

constexpr const char* kBoxName = "txtCP";
constexpr int kLabel = 0;

const char* const kOccupiedRefusal =
    "nciOccDiff cannot be greater than the difference between occupied heating and\r\n"
    "cooling setpoints or standby heating and cooling setpoints. Please try again.";
const char* const kUnoccupiedRefusal =
    "nciUnoccDiff cannot be greater than the difference between unoccupied "
    "heating and\r\ncooling setpoints. Please try again.";

// Whether the new differential leaves room in the pairs it governs, on the
// setpoints as the model holds them (nothing is read from the device).
bool pairPasses(PairCheck pair, V& model, double differential) {
    const auto& s = checked(model.nciSetpoints());
    if (pair == PairCheck::Occupied)
        return differentialFits(s.occupied_cool(), s.occupied_heat(), differential) &&
               differentialFits(s.standby_cool(), s.standby_heat(), differential);
    return differentialFits(s.unoccupied_cool(), s.unoccupied_heat(), differential);
}

} // namespace

std::span<const CpRow> cpRows() {
    return kRows;
}

const CpRow* findCpRow(int index) {
    for (const auto& row : kRows)
        if (row.index == index)
            return &row;
    return nullptr;
}

std::string normaliseCpText(const CpRow& row, const std::string& text) {
    using namespace platform::runtime;
    switch (row.textFormat) {
    case CpTextFormat::RoundedWhole:
        return wholeText(roundHalfEven(leadingNumberSaturating(text), 1));
    case CpTextFormat::Whole:
        return isNumeric(text) ? wholeText(toNumber(text)) : text;
    case CpTextFormat::OneDecimal:
        break;
    }
    return isNumeric(text) ? oneDecimalText(toNumber(text)) : text;
}

double storedCpValue(const CpRow& row, double limited) {
    return platform::runtime::toNumber(row.storedDecimals == 0 ? wholeText(limited)
                                                               : oneDecimalText(limited));
}

void validateCpBox(FMain& window, int index) {
    const CpRow* row = findCpRow(index);
    if (!row)
        return;
    auto& box = window.ctl<platform::ui::TextBox>(kBoxName, index);
    // Tabbing through a box the refresh never filled writes nothing.
    if (isPlaceholder(box.Text()))
        return;

    platform::runtime::ErrorScope scope([](const platform::runtime::PlatformError& e, int label) {
        shell::AddLogEntry("txtCP.Validate-" + e.description + "Line " + std::to_string(label));
    });
    auto model = window.m_DeviceModel();
    NumberPoint point;
    if (!scope.step(kLabel, [&] { point = row->pointOf(*model); }))
        return;

    scope.step(kLabel, [&] { box.setText(normaliseCpText(*row, box.Text())); });
    scope.step(kLabel, [&] {
        const std::function<bool()> si =
            row->ownUnit ? point.si
                         : std::function<bool()>([&] { return checked(model->nvoSpaceTemp()).SI(); });
        const double limited = LimitValue(box.Text(), row->kind, row->maximum, row->minimum, si);
        point.setValue(storedCpValue(*row, limited));
    });

    if (row->pair != PairCheck::None) {
        // A check that cannot be made does not pass: the value would
        // otherwise reach the device unchecked.
        bool passes = false;
        scope.step(kLabel, [&] { passes = pairPasses(row->pair, *model, point.value()); });
        if (!passes) {
            const char* refusal = row->pair == PairCheck::Occupied ? kOccupiedRefusal : kUnoccupiedRefusal;
            platform::ui::MsgBox(refusal, platform::ui::vbOKOnly);
            scope.step(kLabel, [&] { point.read(); });
            scope.step(kLabel, [&] { box.setText(platform::runtime::numberToText(point.value())); });
            return;
        }
    }
    scope.step(kLabel, [&] { point.write(); });
}

} // namespace main_window
