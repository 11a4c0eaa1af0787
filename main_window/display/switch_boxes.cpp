/*
 * Fills switch boxes from device points under the refresh rule. showTwoPosition tries each
 * two-position test in turn and writes the text of the first that holds. readFlow reads
 * nviComprEnable's state and value once, for a single decision.
 */
#include "main_window/display/switch_boxes.h"

#include "main_window/display/code_texts.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"

#include <string>

namespace main_window::display {

using platform::runtime::checked;

void showTwoPosition(FMain& window, RefreshRule& rule, platform::ui::ControlRef<platform::ui::Control> box,
                     const TwoPositionTexts& texts, SwitchPoint point) {
    // Tests run in kTwoPositionTests order, each reading the point anew, and the first that holds
    // wins. If none holds, the other text is written.
    for (const TwoPositionTest test : kTwoPositionTests) {
        if (rule.test([&] {
                const auto& p = checked((checked(window.m_DeviceModel()).*point)());
                return twoPositionHolds(test, p.State(), p.Value());
            })) {
            writeText(window, rule, box, [&] { return std::string(twoPositionTestText(texts, test)); });
            return;
        }
    }
    writeText(window, rule, box, [] { return std::string(twoPositionOtherText()); });
}

std::optional<FlowReading> readFlow(FMain& window, RefreshRule& rule) {
    // State and value come from one read in one selection, so the two never come from different
    // reads.
    return rule.select([&] {
        const auto& p = checked(checked(window.m_DeviceModel()).nviComprEnable());
        return FlowReading{p.State(), p.Value()};
    });
}

} // namespace main_window::display
