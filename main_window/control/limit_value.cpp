/*
 * Turns the text of a numeric box into a number held inside its range. The limits come in
 * Fahrenheit. effectiveLimits converts them to Celsius for temperature kinds when the device
 * presents Celsius, clampToLimits pulls the value inside them and collects the messages, and
 * LimitValue shows those messages and returns the value.
 */
#include "main_window/control/limit_value.h"

#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"
#include "platform/ui/message_box.h"
#include "points/common/fahrenheit.h"

namespace main_window {

namespace {
constexpr const char* kTooHigh = "This value cannot be greater than ";
constexpr const char* kTooLow = "This value cannot be less than ";
constexpr const char* kTryAgain = "\r\nPlease try again.";
} // namespace

Limits effectiveLimits(std::int16_t kind, double maximum, double minimum, bool si) {
    using points::fahrenheitDiffToCelsius;
    using points::fahrenheitToCelsius;
    if (si && kind == kAbsoluteTemperature)
        return {fahrenheitToCelsius(maximum), fahrenheitToCelsius(minimum)};
    if (si && kind == kTemperatureDifference)
        return {fahrenheitDiffToCelsius(maximum), fahrenheitDiffToCelsius(minimum)};
    return {maximum, minimum};
}

Clamped clampToLimits(double value, const Limits& limits) {
    using platform::runtime::numberToText;
    // The two checks run in turn. If the maximum were below the minimum, the value would end at
    // the minimum with two messages.
    Clamped out{value, {}};
    if (out.value > limits.maximum) {
        out.value = limits.maximum;
        // For example, 130 against 30..120 becomes 120, with the message "This value cannot be
        // greater than 120" followed by the try-again line.
        out.messages.push_back(kTooHigh + numberToText(limits.maximum) + kTryAgain);
    }
    if (out.value < limits.minimum) {
        out.value = limits.minimum;
        out.messages.push_back(kTooLow + numberToText(limits.minimum) + kTryAgain);
    }
    return out;
}

double LimitValue(const std::string& text, std::int16_t kind, double maximum, double minimum,
                  const std::function<bool()>& si) {
    const bool temperature = kind == kAbsoluteTemperature || kind == kTemperatureDifference;
    // The si callback, and with it any lookup on the device model, runs only for the two
    // temperature kinds.
    const Limits limits = effectiveLimits(kind, maximum, minimum, temperature && si());
    const Clamped clamped = clampToLimits(platform::runtime::leadingNumberSaturating(text), limits);
    // Each message is a separate modal box, shown before the value returns, so the caller writes
    // nothing while one is open.
    for (const auto& message : clamped.messages)
        platform::ui::MsgBox(message, platform::ui::vbOKOnly);
    return clamped.value;
}

double LimitValue(FMain& window, const std::string& text, std::int16_t kind, double maximum, double minimum) {
    // The unit comes from the space temperature point, whichever point the box edits.
    return LimitValue(text, kind, maximum, minimum, [&window] {
        return platform::runtime::checked(window.m_DeviceModel()->nvoSpaceTemp()).SI();
    });
}

} // namespace main_window
