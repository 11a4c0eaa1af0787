#pragma once
// The window's input boxes in the order the fuzz target's box byte picks
// them, shared with the program that writes its seeds, so a seed's box byte
// names the box it was written for.

#include "main_window/control/combo_boxes.h"
#include "main_window/control/cp_boxes.h"
#include "main_window/control/other_inputs.h"
#include "main_window/control/setpoint_boxes.h"

#include <string>
#include <utility>
#include <vector>

namespace fuzz_inputs {

// A box by control name and array index (-1: a single control).
using InputTarget = std::pair<std::string, int>;

inline std::vector<InputTarget> inputTargets() {
    std::vector<InputTarget> targets;
    for (const auto& row : main_window::cpRows())
        targets.push_back({"txtCP", row.index});
    for (const auto& box : main_window::comboBoxes())
        targets.push_back({box.control.name, -1});
    for (const auto& input : main_window::otherInputs())
        for (int i = input.box.index; i <= input.lastIndex; ++i)
            targets.push_back({input.box.name, i});
    for (const auto& box : main_window::setpointBoxes())
        for (int i = 0; i <= 2; ++i)
            targets.push_back({box.box.name, i});
    return targets;
}

// Input: steps of [box byte][flags byte][text up to a 0xFF byte].
inline constexpr unsigned char kEndOfText = 0xFF;
// flags: leave to a button (else the focus goes to the next step's box),
// that button causes no validation, switch the device's unit first, run a
// refresh of the tab shown while the box has the focus (the first step of an
// input that asks for one only: a refresh reads the whole device).
inline constexpr unsigned char kLeave = 1;
inline constexpr unsigned char kNoValidation = 2;
inline constexpr unsigned char kSwitchUnit = 4;
inline constexpr unsigned char kRefresh = 8;

} // namespace fuzz_inputs
