/*
 * Validates the device-setup tab's configuration-property text boxes from a table built from
 * cp_boxes.def. Each row gives the index, the model point, how the text is normalised, the limits,
 * the stored decimals, the unit source and the setpoint-pair check. validateCpBox finds the row,
 * normalises the box text, limits and assigns the value, and checks a differential against the
 * setpoints the model holds. It then either writes the value or reads the device value back into
 * the box. Step errors are logged through an ErrorScope and are not raised.
 */
#include "main_window/control/cp_boxes.h"

#include "main_window/control/input_texts.h"
#include "main_window/control/limit_value.h"
#include "main_window/control/setpoint_boxes.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/error_scope.h"
#include "platform/ui/message_box.h"
#include "shell/mod_public.h"

#include <iterator>

namespace main_window {

namespace {

using platform::runtime::checked;
using V = device::VANTORXWSHP;

// The column values of cp_boxes.def.
constexpr auto Plain = kPlainRange;
// Absolute and Difference are the names the kind column of the table uses for the two temperature
// range kinds.
constexpr auto Absolute = kAbsoluteTemperature;
constexpr auto Difference = kTemperatureDifference;

// clang-format off
const CpRow kRows[] = {
#define CP_BOX(index, panel, caption, member, note, shown, typed, kind, minimum, maximum, stored, unit, pair) \
    {index, #member, &numberPoint<&V::member>, CpTextFormat::typed, kind, minimum, maximum, stored, \
     LimitUnit::unit, PairCheck::pair},
#include "main_window/form/cp_boxes.def"
#undef CP_BOX
};
// clang-format on
static_assert(std::size(kRows) == form::device_setup::kCpBoxes);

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
    // The Occupied check must fit both the occupied and the standby pairs; every other pair value
    // checks only the unoccupied pair.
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

// This is a linear search by index. An index that is not in the table gives null, and
// validateCpBox then does nothing.
const CpRow* findCpRow(int index) {
    for (const auto& row : kRows)
        if (row.index == index)
            return &row;
    return nullptr;
}

// RoundedWhole always yields whole-number text from the leading number the text holds. Whole and
// OneDecimal reformat only numeric text and leave any other text as typed.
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

// The limited value is rounded through its text: with 0 stored decimals, 21.46 becomes 21, and
// with one decimal it becomes 21.5.
double storedCpValue(const CpRow& row, double limited) {
    return platform::runtime::toNumber(row.storedDecimals == 0 ? wholeText(limited)
                                                               : oneDecimalText(limited));
}

void validateCpBox(FMain& window, int index) {
    const CpRow* row = findCpRow(index);
    if (!row)
        return;
    // The index is only used here after findCpRow has found a row for it.
    auto& box = window.ctl(form::device_setup::txtCP[index]);
    // Tabbing through a box the refresh never filled writes nothing.
    if (isPlaceholder(box.Text()))
        return;

    platform::runtime::ErrorScope scope([](const platform::runtime::PlatformError& e, int label) {
        shell::AddLogEntry(std::string(form::device_setup::txtCP.name) + ".Validate-" + e.description +
                           "Line " + std::to_string(label));
    });
    auto model = window.m_DeviceModel();
    NumberPoint point;
    if (!scope.step(kLabel, [&] { point = row->pointOf(*model); }))
        return;

    scope.step(kLabel, [&] { box.setText(normaliseCpText(*row, box.Text())); });
    scope.step(kLabel, [&] {
        // A row with its own unit takes the SI setting of its point. Every other row follows the
        // SI setting of nvoSpaceTemp.
        const std::function<bool()> si = row->unit == LimitUnit::Own ? point.si : std::function<bool()>([&] {
            return checked(model->nvoSpaceTemp()).SI();
        });
        // LimitValue takes the maximum before the minimum.
        const double limited = LimitValue(box.Text(), row->kind, row->maximum, row->minimum, si);
        point.setValue(storedCpValue(*row, limited));
    });

    if (row->pair != PairCheck::None) {
        // A check that cannot be made does not pass: the value would
        // otherwise reach the device unchecked.
        bool passes = false;
        // The differential is the value just assigned to the point, and it is checked against
        // setpoints held in the model.
        scope.step(kLabel, [&] { passes = pairPasses(row->pair, *model, point.value()); });
        if (!passes) {
            // On a refusal nothing is written: the point is read again and the box shows that
            // value.
            const char* refusal = row->pair == PairCheck::Occupied ? kOccupiedRefusal : kUnoccupiedRefusal;
            platform::ui::MsgBox(refusal, platform::ui::vbOKOnly);
            scope.step(kLabel, [&] { point.read(); });
            scope.step(kLabel, [&] { box.setText(platform::runtime::numberToText(point.value())); });
            return;
        }
    }
    // The write is reached only when no pair check applies or the check passed.
    scope.step(kLabel, [&] { point.write(); });
}

} // namespace main_window
