/*
 * Validates the six occupancy setpoint boxes. Each box row names its edited setpoint, its partner
 * in the same mode, its side, its differential point and its refusal text. validateSetpointBox
 * clamps the text to the setpoint range and shows it rounded, then checks the pair rule against
 * the device's current partner and differential. If the rule holds, it writes the value; if not,
 * it shows the refusal and reloads the stored setpoint into the box.
 */
#include "main_window/control/setpoint_boxes.h"

#include "main_window/control/input_texts.h"
#include "main_window/control/limit_value.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"
#include "platform/ui/message_box.h"
#include "shell/mod_public.h"

#include <array>

namespace main_window {

namespace {

using platform::runtime::numberToText;
using points::cp::SCPTsetPnts;
using V = device::VANTORXWSHP;

// Each member pairs a getter with a setter, so one row can both read its partner and set its own
// field.
constexpr SetpointMember kOccCool{&SCPTsetPnts::occupied_cool, &SCPTsetPnts::setoccupied_cool};
constexpr SetpointMember kOccHeat{&SCPTsetPnts::occupied_heat, &SCPTsetPnts::setoccupied_heat};
constexpr SetpointMember kStbyCool{&SCPTsetPnts::standby_cool, &SCPTsetPnts::setstandby_cool};
constexpr SetpointMember kStbyHeat{&SCPTsetPnts::standby_heat, &SCPTsetPnts::setstandby_heat};
constexpr SetpointMember kUnoccCool{&SCPTsetPnts::unoccupied_cool, &SCPTsetPnts::setunoccupied_cool};
constexpr SetpointMember kUnoccHeat{&SCPTsetPnts::unoccupied_heat, &SCPTsetPnts::setunoccupied_heat};

// The unoccupied heating box holds its side to the occupied differential,
// although the cooling side uses the unoccupied one.
const std::array<SetpointBox, 6> kBoxes{{
    {form::shared::txtOccClgSpt, kOccCool, kOccHeat, true, &V::nciOccDiff,
     "nciSetpoints.occupied_cool cannot be less than nciSetpoints.occupied_heat plus",
     "nciOccDiff + 1. Please try again."},
    {form::shared::txtStbyClgSpt, kStbyCool, kStbyHeat, true, &V::nciOccDiff,
     "nciSetpoints.standby_cool cannot be less than nciSetpoints.standby_heat plus",
     "nciOccDiff + 1. Please try again."},
    {form::shared::txtUnOccClgSpt, kUnoccCool, kUnoccHeat, true, &V::nciUnoccDiff,
     "nciSetpoints.unoccupied_cool cannot be less than nciSetpoints.unoccupied_heat plus",
     "nciUnoccDiff + 1. Please try again."},
    {form::shared::txtOccHtgSpt, kOccHeat, kOccCool, false, &V::nciOccDiff,
     "nciSetpoints.occupied_heat cannot be greater than nciSetpoints.occupied_cool minus",
     "nciOccDiff - 1. Please try again."},
    {form::shared::txtStbyHtgSpt, kStbyHeat, kStbyCool, false, &V::nciOccDiff,
     "nciSetpoints.standby_heat cannot be greater than nciSetpoints.standby_cool minus",
     "nciOccDiff - 1. Please try again."},
    {form::shared::txtUnOccHtgSpt, kUnoccHeat, kUnoccCool, false, &V::nciOccDiff,
     "nciSetpoints.unoccupied_heat cannot be greater than nciSetpoints.unoccupied_cool minus",
     "nciOccDiff - 1. Please try again."},
}};

// Only the occupied heating box traces its validation.
constexpr const char* kTracedBox = form::shared::txtOccHtgSpt.name;

// The trace line names the box and its element index, followed by the box text.
std::string traceHead(int index) {
    return std::string(kTracedBox) + "_Validate(" + std::to_string(index) + ").Text = ";
}

} // namespace

bool differentialFits(double cool, double heat, double differential) {
    // For example, cool 75 and heat 70 leave 75 − 70 − 0.9 = 4.1, so a differential of 4 fits and
    // 4.5 does not.
    return cool - heat - kPairMargin >= differential;
}

bool setpointFits(bool cooling, double value, double partner, double differential) {
    if (cooling)
        return value >= (differential + partner) + kPairMargin;
    // For example, with cooling at 75 and a differential of 3, heating must be at most 71.1.
    return value <= (partner - differential) - kPairMargin;
}

std::span<const SetpointBox> setpointBoxes() {
    return kBoxes;
}

void validateSetpointBox(FMain& window, const SetpointBox& box, int index) {
    using platform::runtime::checked;
    auto& element = window.ctl(box.box[index]);
    const bool traced = std::string_view(box.box.name) == kTracedBox;
    if (traced)
        shell::AddLogEntry(traceHead(index) + element.Text());
    // An unfilled box, or one showing the device's unset setpoint, is no
    // value the user typed: passing through it writes nothing.
    if (isPlaceholder(element.Text()) || element.Text() == kNullText)
        return;

    // The limits are 50 to 95 °F, converted to Celsius when the device's space temperature
    // presents SI.
    const double limited =
        LimitValue(window, element.Text(), kAbsoluteTemperature, kSetpointMaximum, kSetpointMinimum);
    element.setText(oneDecimalText(platform::runtime::roundHalfEven(limited, 1)));

    auto model = window.m_DeviceModel();
    auto& setpoints = checked(model->nciSetpoints());
    if (traced)
        shell::AddLogEntry(traceHead(index) + element.Text() +
                           " occ_cool=" + numberToText(setpoints.occupied_cool()) +
                           " ht=" + numberToText(setpoints.occupied_heat()) +
                           " occdiff=" + numberToText(checked(model->nciOccDiff()).Value()));
    // The partner and the differential come from the model's current values, not from the other
    // boxes on screen.
    const double partner = (setpoints.*box.partner.get)();
    const double differential = checked(((*model).*box.differential)()).Value();
    // The value is parsed from the rounded text now shown, so the check and the write both use the
    // displayed number.
    const double value = platform::runtime::leadingNumber(element.Text());

    if (setpointFits(box.cooling, value, partner, differential)) {
        (setpoints.*box.edited.set)(value);
        // Only the edited member is changed before the whole setpoint block is written.
        setpoints.WriteCP();
        return;
    }
    platform::ui::MsgBox(std::string(box.firstLine) + "\r\n" + box.secondLine, platform::ui::vbOKOnly);
    // On a refusal nothing is written. The block is read back and the box shows the stored
    // setpoint through numberToText, not the one-decimal format.
    setpoints.ReadCP();
    element.setText(numberToText((setpoints.*box.edited.get)()));
}

} // namespace main_window
