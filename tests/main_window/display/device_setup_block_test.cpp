/*
 * Checks refreshDeviceSetupTab, the block that fills the Device Setup tab from the demo model and
 * device. Tests write configuration points or the device state, run the block, then compare box
 * texts, captions, the master/slave combo and the log. They cover the format of each txtCP row,
 * the version and heartbeat texts, a device state read fresh on every refresh, and boxes tagged
 * "Busy" being skipped. They also cover the soft jumper's three views and how a missing point or
 * device is logged while the other boxes are still written.
 */
#include "main_window/display/tab_blocks.h"
#include "platform/lns/app_device.h"
#include "tests/main_window/display/data_tab_fixture.h"

#include <functional>

namespace {

using device::VANTORXWSHP;
using main_window::refreshDeviceSetupTab;

using DeviceSetupTab = DataTabTest;

// Every txtCP row from a value of its own, all shown by one refresh, so a box
// bound to another row's point shows another number. Each value ends in .25:
// "#0.0" shows .3, the rows that round first .2, whole-number rows none.
TEST_F(DeviceSetupTab, EveryConfigurationBoxShowsItsOwnPointInItsFormat) {
    using Set = std::function<void(VANTORXWSHP&, double)>;
    // Wraps a pointer-to-member getter of any point type into one Set signature, so rows of
    // different point classes fit in a single table. The getter is captured by value in the
    // returned closure.
    auto cp = [](auto getter) -> Set {
        return [getter](VANTORXWSHP& m, double v) { (m.*getter)()->setValue(v); };
    };
    struct Row {
        int index;
        Set set;
        double value;
        const char* text;
    };
    // Rows 1 and 15 to 20 use one decimal, rows 7 to 14 and 21 to 22 round first, and rows 2 to 6
    // and 23 to 27 are whole. So 1.25 shows as "1.3", 7.25 as "7.2" and 2.25 as "2".
    const Row rows[] = {
        {1, cp(&VANTORXWSHP::nciLowPresAlmDly), 1.25, "1.3"},
        {2, cp(&VANTORXWSHP::nciMinCompOnTmr), 2.25, "2"},
        {3, cp(&VANTORXWSHP::nciMinCompOffTmr), 3.25, "3"},
        {4, cp(&VANTORXWSHP::nciIntStgOnTmr), 4.25, "4"},
        {5, cp(&VANTORXWSHP::nciIntStgOffTmr), 5.25, "5"},
        {6, cp(&VANTORXWSHP::nciBrownoutRef), 6.25, "6"},
        {7, cp(&VANTORXWSHP::nciOccDiff), 7.25, "7.2"},
        {8, cp(&VANTORXWSHP::nciUnoccDiff), 8.25, "8.2"},
        {9, cp(&VANTORXWSHP::nciLowTempProtGL), 9.25, "9.2"},
        {10, cp(&VANTORXWSHP::nciLowTempProt), 10.25, "10.2"},
        {11, cp(&VANTORXWSHP::nciLowTmpProtDif), 11.25, "11.2"},
        {12, cp(&VANTORXWSHP::nciLowEwtSptGly), 12.25, "12.2"},
        {13, cp(&VANTORXWSHP::nciLowEwtSptWtr), 13.25, "13.2"},
        {14, cp(&VANTORXWSHP::nciLowLwtDiff), 14.25, "14.2"},
        {15, cp(&VANTORXWSHP::nciSptAdjMax), 15.25, "15.3"},
        {16, cp(&VANTORXWSHP::nciSptAdjMin), 16.25, "16.3"},
        {17, cp(&VANTORXWSHP::nciStg2SptDiff), 17.25, "17.3"},
        {18, cp(&VANTORXWSHP::nciStg3SptDiff), 18.25, "18.3"},
        {19, cp(&VANTORXWSHP::nciStg4SptDiff), 19.25, "19.3"},
        {20, cp(&VANTORXWSHP::nciHydronicDiff), 20.25, "20.3"},
        {21, cp(&VANTORXWSHP::nciHydroClgOnSpt), 21.25, "21.2"},
        {22, cp(&VANTORXWSHP::nciHydroHtgOnSpt), 22.25, "22.2"},
        {23, cp(&VANTORXWSHP::nviFanHours), 23.25, "23"},
        {24, cp(&VANTORXWSHP::nviComp1Hours), 24.25, "24"},
        {25, cp(&VANTORXWSHP::nviComp1Starts), 25.25, "25"},
        {26, cp(&VANTORXWSHP::nviComp2Hours), 26.25, "26"},
        {27, cp(&VANTORXWSHP::nviComp2Starts), 27.25, "27"},
    };
    // All rows are set before a single refresh, so every box is checked against the same model
    // state.
    for (const Row& row : rows)
        row.set(model(), row.value);
    run(refreshDeviceSetupTab);
    for (const Row& row : rows)
        EXPECT_EQ(text("txtCP", row.index), row.text) << "txtCP(" << row.index << ")";
    // A full model logs nothing.
    EXPECT_EQ(logLines(), std::vector<std::string>{});
}

TEST_F(DeviceSetupTab, IdentityVersionsAndCommunicationTimes) {
    // Major and minor are joined as given: 3 and 10 give "3.10", not "3.1".
    model().nciUnitAppMajVer()->setValue(3);
    model().nciUnitAppMinVer()->setValue(10);
    model().nciDevMajVer()->setValue(1);
    model().nciDevMinVer()->setValue(5);
    // Markup and an ampersand are included, so any escaping or stripping would show in the box.
    model().nciLocation()->setValue("<b>Plant room</b> & roof");
    model().nciHVACType()->setValue("HVT_HEAT_PUMP");
    model().nciSndHrtBt()->setValue(60.25);
    model().nciRcvHrtBt()->setValue(0.25);
    model().nciMinOutTm()->setValue(1.25);
    run(refreshDeviceSetupTab);
    EXPECT_EQ(text("txtUnitAppVer", 3), "3.10");
    EXPECT_EQ(text("txtLonAppVer", 3), "1.5");
    EXPECT_EQ(text("txtnciLocation"), "<b>Plant room</b> & roof"); // as the device holds it
    // The box is compared with the device's own ID and checked as non-empty, so an empty box
    // cannot pass by matching an empty ID.
    EXPECT_EQ(text("txtNeuronID"), demo.device()->NeuronId());
    EXPECT_FALSE(text("txtNeuronID").empty());
    // With the device state untouched, the box reads "OnLine".
    EXPECT_EQ(text("txtDeviceStatus"), "OnLine");
    EXPECT_EQ(text("txtHVAC_Type"), "HVT_HEAT_PUMP");
    // Heartbeat rows use one decimal: 60.25 shows as "60.3" and 0.25 as "0.3".
    EXPECT_EQ(text("txtnciSndHrtBt", 3), "60.3");
    EXPECT_EQ(text("txtnciRcvHrtBt", 3), "0.3");
    EXPECT_EQ(text("txtnciMinOutTm", 3), "1.2"); // rounded to even first
}

// The state is changed on the device, not the model, between runs, so a value kept from the first
// refresh would fail every later case.
TEST_F(DeviceSetupTab, DeviceStatusComesFreshFromTheDeviceEachRefresh) {
    using namespace platform::lns;
    const std::pair<std::int16_t, const char*> cases[] = {
        {kStateOffline, "OffLine"},
        {kStateSoftOffline, "Soft OffLine"},
        {kStateApplicationless, "Applicationless"},
        {kStateUnconfigured, "UnConfigured"},
        {kStateConfigBypass, "Config Bypass"},
        {kStateOnline, "OnLine"},
    };
    for (const auto& [state, expected] : cases) {
        demo.device()->setState(state);
        run(refreshDeviceSetupTab);
        EXPECT_EQ(text("txtDeviceStatus"), expected) << state;
    }
}

// Each guarded box is tagged "Busy" and given typed text. The refresh must leave those boxes
// alone, write their neighbours, and still set the combo from the jumper.
TEST_F(DeviceSetupTab, BoxesTheUserIsInAreLeftAloneButTheMasterSlaveComboIsNot) {
    const std::pair<const char*, int> guarded[] = {{"txtCP", 12},
                                                   {"txtnciLocation", -1},
                                                   {"txtnciSndHrtBt", 3},
                                                   {"txtnciRcvHrtBt", 3},
                                                   {"txtnciMinOutTm", 3}};
    for (const auto& [name, index] : guarded) {
        auto& box = window.ctl<platform::ui::TextBox>(name, index);
        box.setTag("Busy");
        box.editText("typed");
    }
    auto& combo = window.ctl<platform::ui::ComboBox>("cboMaster_Slave");
    combo.setTag("Busy");
    combo.editText("Slave");
    // A clear bit 0 means master, so the combo, typed as "Slave", must go back to "Master".
    model().nciSoftJumpers()->setBit0(false);
    run(refreshDeviceSetupTab);
    for (const auto& [name, index] : guarded)
        EXPECT_EQ(text(name, index), "typed") << name;
    // Neighbours of a skipped box are still written, so the skip is per box, not per panel.
    EXPECT_NE(text("txtCP", 11), "---");
    EXPECT_NE(text("txtCP", 13), "---");
    EXPECT_EQ(combo.Text(), "Master");
    // "busy" in another case is no mark.
    window.ctl<platform::ui::TextBox>("txtCP", 12).setTag("busy");
    run(refreshDeviceSetupTab);
    EXPECT_NE(text("txtCP", 12), "typed");
}

// Bit 0 set gives "Shorted" with the caption "Slave"; bit 0 clear gives "Open" with "Master". The
// combo follows the caption both ways.
TEST_F(DeviceSetupTab, SoftJumperShowsOnBothTabsByTheSameRule) {
    model().nciSoftJumpers()->setBit0(true);
    run(refreshDeviceSetupTab);
    EXPECT_EQ(text("txtSoftwareJumper", 0), "Shorted");
    EXPECT_EQ(caption("lblSoftwareJumper", 0), "Slave");
    EXPECT_EQ(window.ctl<platform::ui::ComboBox>("cboMaster_Slave").Text(), "Slave");
    model().nciSoftJumpers()->setBit0(false);
    run(refreshDeviceSetupTab);
    EXPECT_EQ(text("txtSoftwareJumper", 0), "Open");
    EXPECT_EQ(caption("lblSoftwareJumper", 0), "Master");
    EXPECT_EQ(window.ctl<platform::ui::ComboBox>("cboMaster_Slave").Text(), "Master");
}

// The first refresh sets the baseline text for row 7.
TEST_F(DeviceSetupTab, AMissingPointIsLoggedAndTheRestIsStillWritten) {
    run(refreshDeviceSetupTab);
    const std::string before = text("txtCP", 7);
    // The 4 is written before the point is removed, so it must never reach the box.
    model().nciOccDiff()->setValue(4);
    model().setnciOccDiff(nullptr);
    // Row 8 comes after the missing row and still updates, so one failed point does not stop the
    // block.
    model().nciUnoccDiff()->setValue(6.5);
    run(refreshDeviceSetupTab);
    EXPECT_EQ(text("txtCP", 7), before);
    EXPECT_EQ(text("txtCP", 8), "6.5");
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // The whole log line is matched, not just the error number.
    EXPECT_EQ(lines[0],
              "Error - Object variable or With block variable not set Line 2006 RefreshMainForm - Error #91");
}

// With no app device, both the Neuron ID and the device state fail, yet the ID box keeps its
// earlier text.
TEST_F(DeviceSetupTab, ANeuronIdThatCannotBeReadKeepsItsBoxAndTheStateIsStillShown) {
    run(refreshDeviceSetupTab);
    const std::string id = text("txtNeuronID");
    window.setAppDevice(nullptr);
    run(refreshDeviceSetupTab);
    EXPECT_EQ(text("txtNeuronID"), id);
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines); // Neuron ID and state, both under 2000
    EXPECT_NE(lines[0].find(" Line 2000 RefreshMainForm - Error #91"), std::string::npos);
    // The configuration rows are still written after both failures.
    EXPECT_NE(text("txtCP", 1), "---");
}

} // namespace
