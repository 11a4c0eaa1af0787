// The Configuration Jumpers tab's design: each jumper's box with its name
// beside it, the bit it shows in its tooltip, its design text and the
// caption of the label that explains it; a pair shares one label, joined by
// a line down both boxes.

#include "tests/support/shell/main_window_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace platform::ui;

using JumpersForm = MainWindowFormTest;

// Each row checks one jumper box's name, tooltip, design text and explaining label, and its place
// against both.
TEST_F(JumpersForm, EachJumperHasItsNameItsBitAndItsExplanation) {
    // Hardware boxes use lblJumper 0 to 15 in order, while software boxes use them in reverse, J1
    // taking 31 and J16 taking 16. The hardware names JP1 to JP8 repeat for boxes 8 to 15.
    struct Row {
        const char* panel; // Hardware or Software
        int index;
        int name; // lblJumper element
        const char* jumper;
        const char* toolTip;
        const char* designText;
        int label; // lbl<panel>Jumper element, -1 on the second row of a pair
        const char* caption;
    };
    // Hardware boxes 0 and 8 have "---" as design text and the other hardware boxes have " ---"
    // with a leading space. The rows with label -1 (7, 11 and 13) are the second boxes of pairs.
    const Row rows[] = {
        {"Hardware", 0, 0, "JP1", "nvoBinaryIn.Bit0", "---", 0, "Normal / Test Operation"},
        {"Hardware", 1, 1, "JP2", "nvoBinaryIn.Bit1", " ---", 1, "Continuous / Cycling Fan"},
        {"Hardware", 2, 2, "JP3", "nvoBinaryIn.Bit2", " ---", 2, "Loop Fluid Selection"},
        {"Hardware", 3, 3, "JP4", "nvoBinaryIn.Bit3", " ---", 3, "Freeze Fault Protection"},
        {"Hardware", 4, 4, "JP5", "nvoBinaryIn.Bit4", " ---", 4, "Setpoint Adjust Range"},
        {"Hardware", 5, 5, "JP6", "nvoBinaryIn.Bit5", " ---", 5, "Thermostat / Room Sensor"},
        {"Hardware", 6, 6, "JP7", "nvoBinaryIn.Bit6", " ---", 6, "Compressor Availability"},
        {"Hardware", 7, 7, "JP8", "nvoBinaryIn.Bit7", " ---", -1, nullptr},
        {"Hardware", 8, 8, "JP1", "nvoBinaryIn.Bit18", "---", 7, "Not Used"},
        {"Hardware", 9, 9, "JP2", "nvoBinaryIn.Bit19", " ---", 8, "Not Used"},
        {"Hardware", 10, 10, "JP3", "nvoBinaryIn.Bit20", " ---", 9, "Secondary Heating Options"},
        {"Hardware", 11, 11, "JP4", "nvoBinaryIn.Bit21", " ---", -1, nullptr},
        {"Hardware", 12, 12, "JP5", "nvoBinaryIn.Bit22", " ---", 10, "Cooling / Dehumidification Options"},
        {"Hardware", 13, 13, "JP6", "nvoBinaryIn.Bit23", " ---", -1, nullptr},
        {"Hardware", 14, 14, "JP7", "nvoBinaryIn.Bit24", " ---", 11, "Not Used"},
        {"Hardware", 15, 15, "JP8", "nvoBinaryIn.Bit25", " ---", 12, "Lead Compressor Option"},
        {"Software", 0, 31, "J1", "nciSoftJumpers.Bit0", "---", 0, "Master (Future)"},
        {"Software", 1, 30, "J2", "nciSoftJumpers.Bit1", "---", 1, "Not Used"},
        {"Software", 2, 29, "J3", "nciSoftJumpers.Bit2", "---", 2, "Not Used"},
        {"Software", 3, 28, "J4", "nciSoftJumpers.Bit3", "---", 3, "Not Used"},
        {"Software", 4, 27, "J5", "nciSoftJumpers.Bit4", "---", 4, "Not Used"},
        {"Software", 5, 26, "J6", "nciSoftJumpers.Bit5", "---", 5, "Not Used"},
        {"Software", 6, 25, "J7", "nciSoftJumpers.Bit6", "---", 6, "Not Used"},
        {"Software", 7, 24, "J8", "nciSoftJumpers.Bit7", "---", 7, "Not Used"},
        {"Software", 8, 23, "J9", "nciSoftJumpers.Bit8", "---", 8, "Not Used"},
        {"Software", 9, 22, "J10", "nciSoftJumpers.Bit9", "---", 9, "Not Used"},
        {"Software", 10, 21, "J11", "nciSoftJumpers.Bit10", "---", 10, "Not Used"},
        {"Software", 11, 20, "J12", "nciSoftJumpers.Bit11", "---", 11, "Not Used"},
        {"Software", 12, 19, "J13", "nciSoftJumpers.Bit12", "---", 12, "Not Used"},
        {"Software", 13, 18, "J14", "nciSoftJumpers.Bit13", "---", 13, "Not Used"},
        {"Software", 14, 17, "J15", "nciSoftJumpers.Bit14", "---", 14, "Not Used"},
        {"Software", 15, 16, "J16", "nciSoftJumpers.Bit15", "---", 15, "Not Used"},
    };
    // Tracks the last box checked, including the second rows of pairs, so the order check spans
    // them.
    const TextBox* previous = nullptr;
    for (const Row& row : rows) {
        const std::string panel = row.panel;
        SCOPED_TRACE("txt" + panel + "Jumper(" + std::to_string(row.index) + ")");
        // Builds e.g. "txtHardwareJumper" or "txtSoftwareJumper" from the row's panel.
        const auto& box = window.ctl<TextBox>("txt" + panel + "Jumper", row.index);
        const auto& name = window.ctl<Label>("lblJumper", row.name);
        EXPECT_EQ(name.Caption(), row.jumper);
        EXPECT_EQ(box.ToolTipText(), row.toolTip);
        EXPECT_EQ(box.Text(), row.designText);
        ASSERT_NE(box.Container(), nullptr);
        EXPECT_EQ(box.Container()->Name(), "Picture5");
        // Both panels are elements of one Picture5 array: index 0 holds the hardware jumpers and
        // index 1 the software ones.
        EXPECT_EQ(box.Container()->Index(), panel == "Hardware" ? 0 : 1);
        // Named on its left, on its line.
        EXPECT_EQ(name.Container(), box.Container());
        EXPECT_LT(name.Left(), box.Left());
        EXPECT_GT(name.Top(), box.Top());
        EXPECT_LT(name.Top(), box.Top() + box.Height());
        // Index order down the panel.
        if (previous && previous->Container() == box.Container()) {
            EXPECT_GT(box.Top(), previous->Top());
        }
        previous = &box;
        // previous is updated before this skip, so a pair's second box still takes part in the
        // order check.
        if (row.label < 0)
            continue;
        // Explained on its right: on its line, or, for the first row of a
        // pair, between its line and the next.
        const auto& label = window.ctl<Label>("lbl" + panel + "Jumper", row.label);
        EXPECT_EQ(label.Caption(), row.caption);
        EXPECT_EQ(label.Container(), box.Container());
        // The label starts past the box's right edge, not merely to the right of its left edge.
        EXPECT_GT(label.Left(), box.Left() + box.Width());
        EXPECT_GT(label.Top(), box.Top());
        // The check against std::end(rows) - 1 keeps the last row from reading past the array. For
        // JP7 (row 6), the next row has label -1, so its caption may stand up to two box heights
        // below its top.
        const bool opensPair = &row != std::end(rows) - 1 && (&row)[1].label < 0;
        EXPECT_LT(label.Top(), box.Top() + box.Height() * (opensPair ? 2 : 1));
    }
}

TEST_F(JumpersForm, APairsLineRunsDownBothItsBoxes) {
    // These are the three pairs whose second rows have no label: boxes 10 and 11, 12 and 13, and 6
    // and 7.
    const std::pair<int, int> lines[] = {{0, 10}, {1, 12}, {2, 6}}; // Line1 element, first box
    for (const auto& [line, first] : lines) {
        const auto& l = window.ctl<Line>("Line1", line);
        const auto& top = window.ctl<TextBox>("txtHardwareJumper", first);
        const auto& bottom = window.ctl<TextBox>("txtHardwareJumper", first + 1);
        // The line starts at the top box's top and ends at the bottom box's bottom edge, spanning
        // both boxes exactly.
        EXPECT_EQ(l.Y1(), top.Top()) << line;
        EXPECT_EQ(l.Y2(), bottom.Top() + bottom.Height()) << line;
        // Only X1 is checked, so the line only needs to start clear of the box on its right.
        EXPECT_GT(l.X1(), top.Left() + top.Width()) << line;
    }
}

} // namespace
