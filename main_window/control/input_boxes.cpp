#include "main_window/control/input_boxes.h"

#include "main_window/control/combo_boxes.h"
#include "main_window/control/cp_boxes.h"
#include "main_window/control/input_texts.h"
#include "main_window/control/other_inputs.h"
#include "main_window/control/setpoint_boxes.h"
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

// The highest index of any input box array (txtCP(27)).
constexpr int kHighestIndex = 27;

// The handlers of a box, or of every element of a box array; null while the
// design does not hold the box, so the window builds whichever tabs exist.
platform::ui::ControlEvents* eventsOf(FMain& window, const std::string& name) {
    if (auto* single = window.find(name))
        return &single->events();
    for (int index = 0; index <= kHighestIndex; ++index)
        if (window.find(name, index))
            return &window.array(name).events();
    return nullptr;
}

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
void hang(FMain& window, const std::string& name, const Check& check, bool checkOnLostFocus, Holds holds) {
    auto* events = eventsOf(window, name);
    if (!events)
        return;
    FMain* w = &window;
    auto validated = std::make_shared<bool>(false);
    events->GotFocus = [w, name, validated](int index) {
        *validated = false;
        w->control(name, index).setTag(std::string(kBusyTag));
    };
    events->LostFocus = [w, name, check, checkOnLostFocus, validated](int index) {
        struct ClearTag {
            platform::ui::Control& box;
            ~ClearTag() { box.setTag(""); }
        } clear{w->control(name, index)};
        if (checkOnLostFocus && clear.box.userEdited())
            check(*w, index, *validated);
    };
    events->Validate = [w, name, check, validated, holds](int index, bool&) {
        auto& box = w->control(name, index);
        if (!box.userEdited())
            return;
        *validated = true;
        if (holds == Holds::Number)
            acceptDecimalComma(box);
        check(*w, index, false);
    };
}
} // namespace

void connectInputBoxes(FMain& window) {
    hang(
        window, form::device_setup::txtCP.name, [](FMain& w, int index, bool) { validateCpBox(w, index); },
        false, Holds::Number);
    for (const auto& box : comboBoxes())
        hang(
            window, box.control.name,
            [&box](FMain& w, int, bool repeat) { validateComboBox(w, box, !repeat); },
            box.validatesOnLostFocus, Holds::Text);
    for (const auto& input : otherInputs())
        hang(
            window, input.box.name, [&input](FMain& w, int index, bool) { input.validate(w, index); }, false,
            input.number ? Holds::Number : Holds::Text);
    for (const auto& box : setpointBoxes())
        hang(
            window, box.box.name, [&box](FMain& w, int index, bool) { validateSetpointBox(w, box, index); },
            false, Holds::Number);
}

} // namespace main_window
