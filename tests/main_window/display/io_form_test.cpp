// The Input/Output tab's design: each box with its own caption beside it,
// the point (and bit) it shows in its tooltip, its design text, and the
// panel and heading it stands under, in index order down each group.

#include "tests/support/shell/main_window_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace platform::ui;

using InputOutputForm = MainWindowFormTest;

// Each row is checked on its own, and then against the row before it for the order check at the
// end of the loop.
TEST_F(InputOutputForm, EachBoxHasItsCaptionBesideItAndItsPointInItsTooltip) {
    // One row per display box. The lbl_IO element does not follow the box index: binary outputs
    // count down from lbl_IO(25), and lbl_IO(10), skipped by the inputs, captions
    // TxtBinaryOut(12).
    struct Row {
        const char* box;
        int index;
        int label; // lbl_IO element
        const char* caption;
        const char* toolTip;
        const char* designText;
        const char* panel;
        int heading; // lblnvs element it stands under
    };
    // Rows run group by group. Binary inputs on Picture21 change heading from 119 to 116 at index
    // 10, and outputs on Picture26 change from 118 to 117 at index 9. The analog inputs stand
    // under 121, except indices 9 and 11, which stand under 120. Only the LED outputs have "N/A"
    // as design text.
    const Row rows[] = {
        {"TxtBinaryIn", 0, 0, "Comp #1 Low Pressure Switch", "nvoBinaryIn.Bit8", "---", "Picture21", 119},
        {"TxtBinaryIn", 1, 1, "Comp #1 High Pressure Switch", "nvoBinaryIn.Bit9", "---", "Picture21", 119},
        {"TxtBinaryIn", 2, 2, "Emergency Shutdown", "nvoBinaryIn.Bit10", "---", "Picture21", 119},
        {"TxtBinaryIn", 3, 3, "Occupancy", "nvoBinaryIn.Bit11", "---", "Picture21", 119},
        {"TxtBinaryIn", 4, 4, "Thermostat Heat Stage #3 (W3)", "nvoBinaryIn.Bit12", "---", "Picture21", 119},
        {"TxtBinaryIn", 5, 5, "Thermostat Fan (G)", "nvoBinaryIn.Bit13", "---", "Picture21", 119},
        {"TxtBinaryIn", 6, 6, "Thermostat Cool Stage #1 (Y1)", "nvoBinaryIn.Bit14", "---", "Picture21", 119},
        {"TxtBinaryIn", 7, 7, "Thermostat Cool Stage #2 (Y2)", "nvoBinaryIn.Bit15", "---", "Picture21", 119},
        {"TxtBinaryIn", 8, 8, "Thermostat Heat Stage #1 (W1)", "nvoBinaryIn.Bit16", "---", "Picture21", 119},
        {"TxtBinaryIn", 9, 9, "Thermostat Heat Stage #2 (W2)", "nvoBinaryIn.Bit17", "---", "Picture21", 119},
        {"TxtBinaryIn", 10, 11, "Comp #2 Low Pressure Switch", "nvoBinaryIn.Bit26", "---", "Picture21", 116},
        {"TxtBinaryIn", 11, 12, "Comp #2 High Pressure Switch", "nvoBinaryIn.Bit27", "---", "Picture21", 116},
        {"TxtBinaryIn", 12, 13, "Dehumidification Request", "nvoBinaryIn.Bit28", "---", "Picture21", 116},
        {"TxtBinaryOut", 0, 25, "Compressor #1", "nvoBinaryOut.Bit0", "---", "Picture26", 118},
        {"TxtBinaryOut", 1, 24, "Fan Main", "nvoBinaryOut.Bit1", "---", "Picture26", 118},
        {"TxtBinaryOut", 2, 23, "Comp #1 Reversing Valve", "nvoBinaryOut.Bit2", "---", "Picture26", 118},
        {"TxtBinaryOut", 3, 22, "Pump Request/Isolation Valve", "nvoBinaryOut.Bit3", "---", "Picture26", 118},
        {"TxtBinaryOut", 4, 21, "Thermostat Alarm", "nvoBinaryOut.Bit4", "---", "Picture26", 118},
        {"TxtBinaryOut", 5, 20, "Red LED Circuit #1", "nvoBinaryOut.Bit5", "N/A", "Picture26", 118},
        {"TxtBinaryOut", 6, 19, "Green LED Circuit #1", "nvoBinaryOut.Bit6", "N/A", "Picture26", 118},
        {"TxtBinaryOut", 7, 18, "Yellow LED Circuit #1", "nvoBinaryOut.Bit7", "N/A", "Picture26", 118},
        {"TxtBinaryOut", 8, 17, " Room Sensor Status LED (Flash=Off)", "nvoBinaryOut.Bit8", "---",
         "Picture26", 118},
        {"TxtBinaryOut", 9, 16, "Compressor #2", "nvoBinaryOut.Bit9", "---", "Picture26", 117},
        {"TxtBinaryOut", 10, 15, "Comp #2 Reversing Valve", "nvoBinaryOut.Bit10", "---", "Picture26", 117},
        {"TxtBinaryOut", 11, 14, "HGR / WSE", "nvoBinaryOut.Bit11", "---", "Picture26", 117},
        {"TxtBinaryOut", 12, 10, "Auxiliary Heat", "nvoBinaryOut.Bit12", "---", "Picture26", 117},
        {"TxtBinaryOut", 13, 26, "Red LED Circuit #2", "nvoBinaryOut.Bit13", "N/A", "Picture26", 117},
        {"TxtBinaryOut", 14, 27, "Green LED Circuit #2", "nvoBinaryOut.Bit14", "N/A", "Picture26", 117},
        {"TxtBinaryOut", 15, 28, "Yellow LED Circuit #2", "nvoBinaryOut.Bit15", "N/A", "Picture26", 117},
        {"txtAnalogInput", 0, 29, "Discharge Air", "nvoDischAirTemp", "---", "Picture27", 121},
        {"txtAnalogInput", 1, 30, "Condensate Overflow", "nvoCondOverflow", "---", "Picture27", 121},
        {"txtAnalogInput", 2, 31, "Compressor #1 Suction Temp", "nvoSuctionTemp1", "---", "Picture27", 121},
        {"txtAnalogInput", 3, 32, "Local Temperature", "nvoLocalSpaceTmp", "---", "Picture27", 121},
        {"txtAnalogInput", 4, 33, "Local Setpoint", "nvoSetpoint", "---", "Picture27", 121},
        {"txtAnalogInput", 5, 34, "Local Setpoint Shift", "nvoSetptShift", "---", "Picture27", 121},
        {"txtAnalogInput", 6, 35, "Room Sensor Heat/Cool/Auto", "nvoHeatCoolAuto", "---", "Picture27", 121},
        {"txtAnalogInput", 7, 36, "Room Sensor Fan On/Auto", "nvoFanOnAuto", "---", "Picture27", 121},
        {"txtAnalogInput", 8, 37, "Brownout", "nvoBrownout", "---", "Picture27", 121},
        {"txtAnalogInput", 9, 38, "Entering Water Temperature", "nvoEWT", "---", "Picture27", 120},
        {"txtAnalogInput", 10, 39, "Leaving Water Temperature", "nvoLWT", "---", "Picture27", 121},
        {"txtAnalogInput", 11, 40, "Compressor #2 Suction Temp", "nvoSuctionTemp2", "---", "Picture27", 120},
    };
    // Holds the box of the row before, whatever its array, so the order check can compare
    // neighbours in the table.
    const Control* previous = nullptr;
    for (const Row& row : rows) {
        // Every failure in this pass is tagged with the box, e.g. "TxtBinaryOut(3)", since the
        // rows share one loop.
        SCOPED_TRACE(std::string(row.box) + "(" + std::to_string(row.index) + ")");
        const auto& box = window.ctl<TextBox>(row.box, row.index);
        const auto& label = window.ctl<Label>("lbl_IO", row.label);
        EXPECT_EQ(label.Caption(), row.caption);
        EXPECT_EQ(box.ToolTipText(), row.toolTip);
        EXPECT_EQ(box.Text(), row.designText);
        // Locked boxes are the display boxes that layout_test's
        // EveryDisplayBoxFitsTheLongestTextItShows measures, so an unlocked box here would also
        // drop out of that check.
        EXPECT_TRUE(box.Locked());
        // ASSERT ends the whole test on a missing container, so the dereferences below never see
        // null; the remaining rows go unchecked then.
        ASSERT_NE(box.Container(), nullptr);
        EXPECT_EQ(box.Container()->Name(), row.panel);
        // Beside its caption: the same line of the same panel, to its right.
        EXPECT_EQ(label.Container(), box.Container());
        EXPECT_LT(label.Left(), box.Left());
        // The label's top must fall strictly inside the box's height. For a box at Top 1000 with
        // Height 285, that is 1001 to 1284.
        EXPECT_GT(label.Top(), box.Top());
        EXPECT_LT(label.Top(), box.Top() + box.Height());
        // Under its own heading: below it, and above the panel's next one.
        const auto& heading = window.ctl<Label>("lblnvs", row.heading);
        // A heading in another panel cannot own the box, even if it stands higher.
        EXPECT_EQ(heading.Container(), box.Container());
        EXPECT_GT(box.Top(), heading.Top());
        // If another lblnvs of the same panel stood strictly between this heading and the box, the
        // box would belong to that nearer heading instead; its index is printed to name it.
        for (const auto& other : window.controls()) {
            if (other->Name() == "lblnvs" && other->Container() == box.Container() &&
                other.get() != &heading) {
                EXPECT_FALSE(other->Top() > heading.Top() && other->Top() < box.Top()) << other->Index();
            }
        }
        // Index order down a group: each box below the one before in its group.
        if (previous && previous->Container() == box.Container() && row.heading == (&row)[-1].heading) {
            // Strictly below, so two boxes on one line fail.
            EXPECT_GT(box.Top(), previous->Top());
        }
        previous = &box;
    }
}

} // namespace
