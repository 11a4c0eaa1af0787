// The Device Setup tab's design of txtCP(1..27): each box with the caption
// beside it and the point it edits in its tooltip, in index order down the
// "Misc Timers" panel, then down the two columns of "Misc Setpoints".

#include "tests/support/shell/main_window_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace platform::ui;

using DeviceSetupForm = MainWindowFormTest;

TEST_F(DeviceSetupForm, EachConfigurationBoxHasItsCaptionBesideItAndItsPointInItsTooltip) {
    struct Row {
        int index;
        const char* caption;
        const char* toolTip;
    };
    const Row rows[] = {
        {1, "Low Pressure Alarm Delay", "nciLowPresAlmDly"},
        {2, "Minimum Compressor On", "nciMinCompOnTmr"},
        {3, "Minimum Compressor Off", "nciMinCompOffTmr"},
        {4, "Interstage On", "nciIntStgOnTmr"},
        {5, "Interstage Off", "nciIntStgOffTmr"},
        {6, "Brownout Reference", "nciBrownoutRef (unlock=8573 followed by value)"},
        {7, "Occupied Differential", "nciOccDiff"},
        {8, "Unoccupied Differential", "nciUnoccDiff"},
        {9, "Low Temp Protection (Glycol)", "nciLowTempProtGL"},
        {10, "Low Temp Protection (Water)", "nciLowTempProt"},
        {11, "Low Temp Protection Differential", "nciLowTmpProtDif"},
        {12, "Low Entering Water Temp  (Glycol)", "nciLowEwtSptGly"},
        {13, "Low Entering Water Temp (Water)", "nciLowEwtSptWtr"},
        {14, "Low Leaving Water Temp Differential", "nciLowLwtDiff"},
        {15, "Long Range Setpt Adjust Maximum", "nciSptAdjMax"},
        {16, "Long Range Setpt Adjust Minimum", "nciSptAdjMin"},
        {17, "Stage #2 Differential", "nciStg2SptDiff"},
        {18, "Stage #3 Differential", "nciStg3SptDiff"},
        {19, "Stage #4 Differential", "nciStg4SptDiff"},
        {20, "Hydronic Differential", "nciHydronicDiff"},
        {21, "Hydronic Cooling", "nciHydroClgOnSpt"},
        {22, "Hydronic Heating", "nciHydroHtgOnSpt"},
        {23, "Fan Run Hours", "nviFanHours"},
        {24, "Compressor #1 Run Hours", "nviComp1Hours"},
        {25, "Compressor #1 Starts", "nviComp1Starts"},
        {26, "Compressor #2 Run Hours", "nviComp2Hours"},
        {27, "Compressor #2 Starts", "nviComp2Starts"},
    };
    const Control* previous = nullptr;
    for (const Row& row : rows) {
        SCOPED_TRACE("txtCP(" + std::to_string(row.index) + ")");
        const auto& box = window.ctl<TextBox>("txtCP", row.index);
        const auto& label = window.ctl<Label>("lblCP", row.index);
        EXPECT_EQ(label.Caption(), row.caption);
        EXPECT_EQ(box.ToolTipText(), row.toolTip);
        EXPECT_EQ(box.Text(), "---");
        EXPECT_EQ(box.BackColor(), kWhite);
        // Beside its caption: the same row of the same panel, to its right.
        EXPECT_EQ(box.Container(), label.Container());
        EXPECT_LT(label.Left(), box.Left());
        EXPECT_GT(label.Top(), box.Top());
        EXPECT_LT(label.Top(), box.Top() + box.Height());
        EXPECT_EQ(box.Container()->Name(), row.index <= 5 ? "picMiscTimers" : "picMiscSetpoints");
        // Index order: down a column, then on in the next one.
        if (previous && previous->Container() == box.Container()) {
            EXPECT_TRUE(box.Top() > previous->Top() || box.Left() > previous->Left());
        }
        previous = &box;
    }
}

} // namespace
