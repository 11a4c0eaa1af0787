// The checks hang on the program's tables of input boxes: each table holds
// each box once, with the list, elements or setpoint member written out in
// input_box_rows.h.

#include "input_box_rows.h"
#include "main_window/control/combo_boxes.h"
#include "main_window/control/other_inputs.h"
#include "main_window/control/setpoint_boxes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Takes a copy and sorts it, so the comparison ignores table order yet still catches a box listed
// twice or not at all.
std::vector<std::string> sorted(std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string comboRow(const main_window::ComboBoxSpec& box) {
    std::string row = std::string(box.control.name) + ": ";
    for (const auto& choice : box.choices) {
        // Comparing addresses with the first item puts "|" only between items, matching the joined
        // lists in the rows.
        if (&choice != box.choices.data())
            row += "|";
        row += choice.text;
    }
    return row;
}

// Whole lines compare box, range and kind at once, e.g. "txtnciLocation(-1 to -1): text".
std::string inputRow(const std::string& box, int first, int last, bool number) {
    return box + "(" + std::to_string(first) + " to " + std::to_string(last) +
           "): " + (number ? "number" : "text");
}

// The member's name as the rows spell it.
std::string memberName(double (points::cp::SCPTsetPnts::*edits)() const) {
    // A member pointer absent from the rows gives "another member", which no expected line holds,
    // so the test fails by name.
    for (const auto& row : input_box_rows::kSetpoints)
        if (row.edits == edits)
            return row.member;
    return "another member";
}

TEST(InputBoxTables, EachComboBoxOnceWithItsList) {
    std::vector<std::string> table, expected;
    for (const auto& box : main_window::comboBoxes())
        table.push_back(comboRow(box));
    for (const auto& row : input_box_rows::kCombos)
        expected.push_back(std::string(row.box) + ": " + row.items);
    // An extra, duplicate or missing row makes the sorted vectors unequal, and the failure prints
    // both.
    EXPECT_EQ(sorted(table), sorted(expected));
}

TEST(InputBoxTables, EachOtherInputOnceWithItsElements) {
    std::vector<std::string> table, expected;
    // The range starts at the box's own index and ends at lastIndex.
    for (const auto& input : main_window::otherInputs())
        table.push_back(inputRow(input.box.name, input.box.index, input.lastIndex, input.number));
    for (const auto& row : input_box_rows::kOtherInputs)
        expected.push_back(inputRow(row.box, row.first, row.last, row.number));
    EXPECT_EQ(sorted(table), sorted(expected));
}

TEST(InputBoxTables, EachSetpointBoxOnceWithTheMemberItEdits) {
    std::vector<std::string> table, expected;
    for (const auto& box : main_window::setpointBoxes())
        table.push_back(std::string(box.box.name) + " edits " + memberName(box.edited.get));
    for (const auto& row : input_box_rows::kSetpoints)
        expected.push_back(std::string(row.box) + " edits " + row.member);
    EXPECT_EQ(sorted(table), sorted(expected));
}

} // namespace
