// The input boxes' handlers: Busy marks, checks, clamps and writes of every
// box and combo box the user edits.

#include "main_window/control/combo_boxes.h"
#include "main_window/control/cp_boxes.h"
#include "main_window/control/input_box.h"
#include "main_window/control/input_texts.h"
#include "main_window/control/other_inputs.h"
#include "main_window/control/setpoint_boxes.h"
#include "main_window/form/control_names.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/window/f_main.h"

#include <functional>
#include <memory>
#include <string>

namespace main_window {

namespace {

// repeat: LostFocus runs the check again after Validate ran it in the same
// focus pass.
using Check = std::function<void(FMain&, int index, bool repeat)>;

// What a box holds: a number (the user may type a decimal comma) or text.
enum class Holds { Number, Text };

// The user's decimal comma becomes the point the checks read, in the box
// itself, so the check shows and writes what it read.
void acceptDecimalComma(platform::ui::Control& box) {
    if (auto* text = dynamic_cast<platform::ui::TextBox*>(&box)) {
        std::string withPoint = withDecimalPoint(text->Text());
        if (withPoint != text->Text())
            text->setText(std::move(withPoint));
    }
}

// Busy while the user is in the box (the refresh leaves such a box alone),
// and the box's check on Validate, which never cancels the focus move.
// Boxes that also check on LostFocus clear Busy only after that check, and
// also when it fails, so a failed write never leaves a box deaf to refreshes.
// A box the user did not type or pick in since it got the focus writes
// nothing: what it shows may be older than what another writer on the
// network has set since the last refresh.
void hang(FMain& window, const InputBox& box, const Check& check, bool checkOnLostFocus, Holds holds) {
    auto& events = box.eventsIn(window);
    FMain* w = &window;
    auto validated = std::make_shared<bool>(false);
    events.GotFocus = [w, box, validated](int index) {
        *validated = false;
        box.raisedIn(*w, index).setTag(std::string(kBusyTag));
    };
    events.LostFocus = [w, box, check, checkOnLostFocus, validated](int index) {
        struct ClearTag {
            platform::ui::Control& box;
            ~ClearTag() { box.setTag(""); }
        } clear{box.raisedIn(*w, index)};
        if (checkOnLostFocus && clear.box.userEdited())
            check(*w, index, *validated);
    };
    events.Validate = [w, box, check, validated, holds](int index, bool&) {
        auto& raised = box.raisedIn(*w, index);
        if (!raised.userEdited())
            return;
        *validated = true;
        if (holds == Holds::Number)
            acceptDecimalComma(raised);
        check(*w, index, false);
    };
}
} // namespace

void FMain::connectInputBoxes() {
    hang(
        *this, InputBox(form::device_setup::txtCP, cpRows().front().index, cpRows().back().index),
        [](FMain& w, int index, bool) { validateCpBox(w, index); }, false, Holds::Number);
    for (const auto& box : comboBoxes())
        hang(
            *this, InputBox(box.control),
            [&box](FMain& w, int, bool repeat) { validateComboBox(w, box, !repeat); },
            box.validatesOnLostFocus, Holds::Text);
    for (const auto& input : otherInputs()) {
        const InputBox box = input.lastIndex < 0
                                 ? InputBox(input.box)
                                 : InputBox(input.box.array(), input.box.index, input.lastIndex);
        hang(
            *this, box, [&input](FMain& w, int index, bool) { input.validate(w, index); }, false,
            input.number ? Holds::Number : Holds::Text);
    }
    for (const auto& box : setpointBoxes())
        hang(
            *this, InputBox(box.box, form::kSingleView, form::kGeneralElement),
            [&box](FMain& w, int index, bool) { validateSetpointBox(w, box, index); }, false, Holds::Number);
}

} // namespace main_window
