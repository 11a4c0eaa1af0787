#pragma once
// The eleven combo boxes that set one device point each from a short list:
// every list item with the values it writes, as data. Only a list item,
// chosen or typed exactly, is written; anything else is logged and dropped.

#include "device/vantorx_wshp.h"
#include "main_window/form/general_combos.h"
#include "platform/ui/control_ref.h"
#include "platform/ui/controls.h"

#include <span>
#include <string_view>

namespace main_window {

class FMain;

using form::ComboChoice;

using ComboWrite = void (*)(device::VANTORXWSHP& model, const ComboChoice& choice);

struct ComboBoxSpec {
    platform::ui::ControlRef<platform::ui::ComboBox> control;
    std::span<const ComboChoice> choices; // the list, in order
    ComboWrite write;                     // assigns the point's members, then writes it
    // Every box but the master/slave one also checks itself when it loses
    // the focus, so leaving it by any road writes what it shows.
    bool validatesOnLostFocus;
};

std::span<const ComboBoxSpec> comboBoxes();

// The first list item equal to text (exactly, with case), or null.
const ComboChoice* findChoice(const ComboBoxSpec& box, std::string_view text);

// Validate of a combo box: writes the item its text names. logRefusal false
// keeps a second check of one focus pass from logging the same text again.
void validateComboBox(FMain& window, const ComboBoxSpec& box, bool logRefusal = true);

} // namespace main_window
