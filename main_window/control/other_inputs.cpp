/*
 * Validate handlers for the boxes that each set one device point. Every handler returns early
 * while the box still shows the design placeholder. Otherwise it rewrites the box with its cleaned
 * text, sets the point from that text (or from a limited or null value) and writes it. kInputs
 * binds each box or box array to its handler, and otherInputs exposes that table.
 */
#include "main_window/control/other_inputs.h"

#include "main_window/control/input_texts.h"
#include "main_window/control/limit_value.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"
#include "points/cp/scpt_str_asc.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace main_window {

namespace {

using platform::runtime::checked;
using platform::runtime::leadingNumber;
using platform::runtime::roundHalfEven;
using platform::ui::TextBox;
using V = device::VANTORXWSHP;

// The bypass time: 0 disables it, anything else is 30 to 120 minutes.
void bypassTime(FMain& window, int index) {
    auto& box = window.ctl(form::shared::txtnciByPassTime[index]);
    if (isPlaceholder(box.Text()))
        return;
    // Only the exact text "0" skips the clamp. "0.0" or an empty box reads as 0 and is raised to
    // 30 with a message.
    if (box.Text() != "0")
        box.setText(wholeText(roundHalfEven(LimitValue(window, box.Text(), kPlainRange, 120, 30), 0)));
    auto& point = checked(window.m_DeviceModel()->nciBypassTime());
    // The point gets the number parsed back from the text now shown, so it matches the box.
    point.setValue(leadingNumber(box.Text()));
    point.WriteCP();
}

void location(FMain& window, int) {
    auto& box = window.ctl(form::device_setup::txtnciLocation);
    if (isPlaceholder(box.Text()))
        return;
    // The length is measured in bytes, and the cut falls on a whole character, so a multibyte
    // character is never split at the limit.
    if (box.Text().size() > kLocationBytes)
        box.setText(points::cp::cutToWholeCharacters(box.Text(), kLocationBytes));
    auto& point = checked(window.m_DeviceModel()->nciLocation());
    point.setValue(box.Text());
    point.WriteCP();
}

// The timing boxes keep the rounded typed value on show; the device gets
// the limited one.
template <auto Getter> void timing(FMain& window, platform::ui::ControlRef<TextBox> element) {
    auto& box = window.ctl(element);
    if (isPlaceholder(box.Text()))
        return;
    // A number beyond range saturates instead of failing. It is rounded to one decimal before the
    // limit check.
    box.setText(oneDecimalText(roundHalfEven(platform::runtime::leadingNumberSaturating(box.Text()), 1)));
    const double limited = LimitValue(window, box.Text(), kPlainRange, 6553.4, 0);
    auto& point = checked(((*window.m_DeviceModel()).*Getter)());
    // For example, typing 7000 shows "7000.0" and gives a message, while the device gets 6553.4,
    // passed through the one-decimal text.
    point.setValue(platform::runtime::toNumber(oneDecimalText(limited)));
    point.WriteCP();
}

bool isNullText(const std::string& text) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Empty text or any letter case of NULL counts as null.
    return text.empty() || upper == kNullText;
}

// Remote setpoint and space temperature: an empty box or NULL sends the
// point's null value.
template <auto Getter>
void temperature(FMain& window, platform::ui::ControlRef<TextBox> element, double maximum, double minimum) {
    auto& box = window.ctl(element);
    if (isPlaceholder(box.Text()))
        return;
    if (isNullText(box.Text()))
        box.setText(std::string(kNullText));
    else
        box.setText(oneDecimalText(
            roundHalfEven(LimitValue(window, box.Text(), kAbsoluteTemperature, maximum, minimum), 1)));
    auto& point = checked(((*window.m_DeviceModel()).*Getter)());
    // The test reads the box after it was rewritten, so a null entry always arrives here as the
    // exact NULL text.
    if (box.Text() != kNullText)
        point.setValue(leadingNumber(box.Text()));
    else
        point.setValue(point.SI() ? kNullCelsius : kNullFahrenheit);
    point.WriteNV();
}

void setpointOffset(FMain& window, int index) {
    auto& box = window.ctl(form::shared::txtnviSetptOffset[index]);
    if (isPlaceholder(box.Text()))
        return;
    // Empty or NULL is turned into 0 first, so the offset is written as zero and not refused.
    if (box.Text().empty() || box.Text() == kNullText)
        box.setText("0");
    box.setText(
        oneDecimalText(roundHalfEven(LimitValue(window, box.Text(), kTemperatureDifference, 18, -18), 1)));
    auto& point = checked(window.m_DeviceModel()->nviSetptOffset());
    point.setValue(leadingNumber(box.Text()));
    point.WriteNV();
}

using form::device_setup::txtnciMinOutTm;
using form::device_setup::txtnciRcvHrtBt;
using form::device_setup::txtnciSndHrtBt;
using form::shared::txtnviSetpoint;
using form::shared::txtnviSpaceTemp;
// For the Device Setup boxes this index serves both as the first element and as lastIndex, so
// those rows cover that single element.
constexpr int kDeviceSetup = form::kDeviceSetupElement;

const std::array<OtherInput, 8> kInputs{{
    {form::shared::txtnciByPassTime[form::kSingleView], form::kGeneralElement, true, &bypassTime},
    {form::device_setup::txtnciLocation, -1, false, &location},
    {txtnciMinOutTm[kDeviceSetup], kDeviceSetup, true,
     [](FMain& w, int i) { timing<&V::nciMinOutTm>(w, txtnciMinOutTm[i]); }},
    {txtnciRcvHrtBt[kDeviceSetup], kDeviceSetup, true,
     [](FMain& w, int i) { timing<&V::nciRcvHrtBt>(w, txtnciRcvHrtBt[i]); }},
    {txtnciSndHrtBt[kDeviceSetup], kDeviceSetup, true,
     [](FMain& w, int i) { timing<&V::nciSndHrtBt>(w, txtnciSndHrtBt[i]); }},
    {txtnviSetpoint[form::kSingleView], form::kGeneralElement, true,
     [](FMain& w, int i) { temperature<&V::nviSetPoint>(w, txtnviSetpoint[i], 95, 50); }},
    {txtnviSpaceTemp[form::kSingleView], form::kGeneralElement, true,
     [](FMain& w, int i) { temperature<&V::nviSpaceTemp>(w, txtnviSpaceTemp[i], 122, 14); }},
    {form::shared::txtnviSetptOffset[form::kSingleView], form::kGeneralElement, true, &setpointOffset},
}};

} // namespace

std::span<const OtherInput> otherInputs() {
    // The span views a static table, so it stays valid for the life of the program.
    return kInputs;
}

} // namespace main_window
