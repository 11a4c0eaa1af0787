#include "main_window/control/combo_boxes.h"

#include "main_window/control/input_texts.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/form/general_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "shell/mod_public.h"

#include <array>

namespace main_window {

namespace {

using platform::runtime::checked;
using V = device::VANTORXWSHP;

void softJumperBit0(V& model, const ComboChoice& c) {
    checked(model.nciSoftJumpers()).setBit0(c.code != 0);
    checked(model.nciSoftJumpers()).WriteCP();
}

// The write columns of general_combos.def.
template <auto Getter> void writeByteProperty(V& model, const ComboChoice& c) {
    checked((model.*Getter)()).setValue(static_cast<std::uint8_t>(c.code));
    checked((model.*Getter)()).WriteCP();
}

template <auto Getter> void writeByteVariable(V& model, const ComboChoice& c) {
    checked((model.*Getter)()).setValue(static_cast<std::uint8_t>(c.code));
    checked((model.*Getter)()).WriteNV();
}

template <auto Getter> void writeScheduleState(V& model, const ComboChoice& c) {
    // Only the state now: the next state and its time go out as last read.
    checked((model.*Getter)()).setcurrent_state(static_cast<std::uint8_t>(c.code));
    checked((model.*Getter)()).WriteNV();
}

// The enables assign the level first, the fan and humidistat the state.
template <auto Getter, bool StateFirst> void switchPoint(V& model, const ComboChoice& c) {
    auto& point = checked((model.*Getter)());
    if (StateFirst)
        point.setState(c.code);
    point.setValue(c.level);
    if (!StateFirst)
        point.setState(c.code);
    checked((model.*Getter)()).WriteNV();
}
template <auto Getter> void writeSwitchStateFirst(V& model, const ComboChoice& c) {
    switchPoint<Getter, true>(model, c);
}
template <auto Getter> void writeSwitchLevelFirst(V& model, const ComboChoice& c) {
    switchPoint<Getter, false>(model, c);
}

const ComboBoxSpec kBoxes[] = {
    {form::device_setup::cboMaster_Slave, form::device_setup::kMasterSlaveChoices, &softJumperBit0, false},
#define GENERAL_COMBO(box, panel, row, layout, label, caption, point, note, how, ...)                        \
    {form::general::box, form::general::choices::box, &write##how<&V::point>, true},
#include "main_window/form/general_combos.def"
#undef GENERAL_COMBO
};

} // namespace

std::span<const ComboBoxSpec> comboBoxes() {
    return kBoxes;
}

const ComboChoice* findChoice(const ComboBoxSpec& box, std::string_view text) {
    for (const auto& choice : box.choices)
        if (choice.text == text)
            return &choice;
    return nullptr;
}

void validateComboBox(FMain& window, const ComboBoxSpec& box, bool logRefusal) {
    const std::string text = window.ctl(box.control).Text();
    if (isPlaceholder(text))
        return;
    // A text the refresh put there ("Enabled", "ERROR") or a typing slip
    // names no choice: sending a null state for it would change the unit
    // behind the user's back.
    const ComboChoice* choice = findChoice(box, text);
    if (!choice) {
        if (logRefusal)
            shell::AddLogEntry(std::string(box.control.name) + " - \"" + text +
                               "\" is not in its list, nothing written");
        return;
    }
    box.write(*window.m_DeviceModel(), *choice);
}

} // namespace main_window
