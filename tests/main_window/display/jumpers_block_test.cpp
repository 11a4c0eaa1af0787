/*
 * These tests check what refreshJumpersTab writes into the Configuration Jumpers tab. Each test
 * sets nvoBinaryIn and soft-jumper bits through the DataTabTest helpers and sets the decoded heat
 * and cool/dehumid options on the window itself. It then runs the refresh and reads back the 16
 * hardware boxes, the 13 hardware captions, the software boxes and captions, and cboMaster_Slave.
 * Because the options are set apart from the bits, each test must keep them consistent with the
 * bits it sets, as the cases here do.
 */
#include "main_window/display/tab_blocks.h"
#include "tests/main_window/display/data_tab_fixture.h"

namespace {

using main_window::refreshJumpersTab;

class JumpersTab : public DataTabTest {
  protected:
    // Fills the tab with every bit as given and the options decoded from them
    // as the refresh would.
    void fill(bool on, std::int32_t heat, std::int32_t cool) {
        setAllBits(on);
        window.setSecondaryHeatOption(heat);
        window.setCoolDehumidOption(cool);
        run(refreshJumpersTab);
    }
    // Collects the boxes in index order, so a vector mismatch shows which row differs.
    std::vector<std::string> hardwareBoxes() const {
        std::vector<std::string> boxes;
        for (int r = 0; r < 16; ++r)
            boxes.push_back(text("txtHardwareJumper", r));
        return boxes;
    }
    // Only 13 captions, because the three pairs (JP7/JP8 and both option pairs) share one label
    // each.
    std::vector<std::string> hardwareLabels() const {
        std::vector<std::string> labels;
        for (int l = 0; l < 13; ++l)
            labels.push_back(caption("lblHardwareJumper", l));
        return labels;
    }
};

TEST_F(JumpersTab, AllBitsClear) {
    fill(false, 0, 0);
    EXPECT_EQ(hardwareBoxes(), std::vector<std::string>(16, "Open"));
    EXPECT_EQ(hardwareLabels(), (std::vector<std::string>{
                                    "Normal Operation Mode", "Continuous Fan", "Water Loop Fluid",
                                    "Freeze Fault Protection Disabled", "Short Range SP Adjust: -5°F to +5°F",
                                    "Thermostat Control", "Both Compressors Available", "Not Used",
                                    "Not Used", "No Secondary Heating", "No Cool/Dehumid Options", "Not Used",
                                    "Compressor #1 Lead Selected"}));
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(text("txtSoftwareJumper", r), "Open");
        // Software jumper 0 is the Master/Slave one; every other software caption reads "Not Used"
        // either way.
        EXPECT_EQ(caption("lblSoftwareJumper", r), r == 0 ? "Master" : "Not Used");
    }
    EXPECT_EQ(window.ctl<platform::ui::ComboBox>("cboMaster_Slave").Text(), "Master");
    // A full pass over valid data writes no error lines.
    EXPECT_TRUE(logLines().empty());
}

// All set: both option pairs read 3 and 0 (JP5 and JP6 together mean no option).
TEST_F(JumpersTab, AllBitsSet) {
    // The combo is fetched before the fill so its tag can be set to "Busy" first.
    auto& combo = window.ctl<platform::ui::ComboBox>("cboMaster_Slave");
    combo.setTag("Busy");
    fill(true, 3, 0);
    EXPECT_EQ(hardwareBoxes(), std::vector<std::string>(16, "Shorted"));
    // With both compressor bits 6 and 7 set, the availability caption becomes "Undefined Comp
    // Available".
    EXPECT_EQ(hardwareLabels(),
              (std::vector<std::string>{
                  "Service/Test Mode", "Cycling Fan", "Glycol Loop Fluid", "Freeze Fault Protection Enabled",
                  "Long Range SP Adjust: 55°F to 95°F", "Room Sensor Control", "Undefined Comp Available",
                  "Not Used", "Not Used", "Hydronic Heating", "No Cool/Dehumid Options", "Not Used",
                  "Compressor #2 Lead Selected"}));
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(text("txtSoftwareJumper", r), "Shorted");
        EXPECT_EQ(caption("lblSoftwareJumper", r), r == 0 ? "Slave" : "Not Used");
    }
    EXPECT_EQ(combo.Text(), "Slave"); // written although the user is in it
}

// One jumper shorted at a time: only its own box says so, so a box bound to
// another bit fails here.
TEST_F(JumpersTab, EachBoxFollowsItsOwnBit) {
    // txtHardwareJumper(r): its nvoBinaryIn bit.
    const int hardwareBits[] = {0, 1, 2, 3, 4, 5, 6, 7, 18, 19, 20, 21, 22, 23, 24, 25};
    // Clears everything, then shorts one input, so a box reading the wrong bit stays "Open" or
    // shorts a neighbour. Boxes 8 to 15 follow bits 18 to 25; bits 8 to 17 feed no box, e.g. row 8
    // maps to bit 18.
    for (int row = 0; row < 16; ++row) {
        setAllBits(false);
        setBinaryIn(hardwareBits[row], true);
        run(refreshJumpersTab);
        auto expected = std::vector<std::string>(16, "Open");
        expected[row] = "Shorted";
        EXPECT_EQ(hardwareBoxes(), expected) << "txtHardwareJumper(" << row << ")";
    }
    // Soft jumper bits map one to one onto txtSoftwareJumper rows.
    for (int bit = 0; bit < 16; ++bit) {
        setAllBits(false);
        setSoftJumper(bit, true);
        run(refreshJumpersTab);
        for (int row = 0; row < 16; ++row)
            EXPECT_EQ(text("txtSoftwareJumper", row), row == bit ? "Shorted" : "Open")
                << "txtSoftwareJumper(" << row << ") with Bit" << bit;
    }
}

// Each case shorts one jumper of a pair and checks that pair's shared caption. Label 6 covers bits
// 6 and 7, label 9 covers the heat bits 20 and 21 (options 1 and 2), and label 10 covers the cool
// bits 22 and 23.
TEST_F(JumpersTab, PairCaptions) {
    struct Case {
        int bit;           // the one jumper shorted
        std::int32_t heat; // options as decoded from it
        std::int32_t cool;
        // lblHardwareJumper element.
        int label;
        const char* caption;
    };
    const Case cases[] = {
        {6, 0, 0, 6, "Lead Compressor Available"},         {7, 0, 0, 6, "No Compressors Available"},
        {20, 1, 0, 9, "Secondary Supplemental Elec Heat"}, {21, 2, 0, 9, "Secondary Boilerless Elec Heat"},
        {22, 0, 1, 10, "HotGas/Water Reaheat (HGR)"},      {23, 0, 2, 10, "Hydronic Cooling (WSE)"},
    };
    for (const Case& c : cases) {
        setAllBits(false);
        setBinaryIn(c.bit, true);
        window.setSecondaryHeatOption(c.heat);
        window.setCoolDehumidOption(c.cool);
        run(refreshJumpersTab);
        EXPECT_EQ(caption("lblHardwareJumper", c.label), c.caption) << c.bit;
    }
}

TEST_F(JumpersTab, BothOptionBitsSetShortTheirBoxesButShowNoOption) {
    setAllBits(false);
    for (int bit : {20, 21, 22, 23})
        setBinaryIn(bit, true);
    // With all four option bits set, heat decodes to 3 and cool to 0, the same as in AllBitsSet.
    window.setSecondaryHeatOption(3);
    window.setCoolDehumidOption(0);
    run(refreshJumpersTab);
    for (int row : {10, 11, 12, 13})
        EXPECT_EQ(text("txtHardwareJumper", row), "Shorted");
    EXPECT_EQ(caption("lblHardwareJumper", 9), "Hydronic Heating");
    EXPECT_EQ(caption("lblHardwareJumper", 10), "No Cool/Dehumid Options");
}

TEST_F(JumpersTab, DesignTextsBeforeTheFirstFillAndUnusedInputsChangeNothing) {
    // Box 0 has no leading space while box 1 does; the refresh has not run yet, so the design
    // texts still show.
    EXPECT_EQ(text("txtHardwareJumper", 0), "---");
    EXPECT_EQ(text("txtHardwareJumper", 1), " ---");
    EXPECT_EQ(text("txtHardwareJumper", 8), "---");
    EXPECT_EQ(caption("lblSoftwareJumper", 0), "Master (Future)");
    fill(false, 0, 0);
    const auto boxes = hardwareBoxes();
    const auto labels = hardwareLabels();
    // Sets every input from 8 to 31 except 18 to 25, the bits with no box, so neither the boxes
    // nor the captions may change.
    for (int bit = 8; bit < 32; ++bit)
        if (bit < 18 || bit > 25)
            setBinaryIn(bit, true);
    run(refreshJumpersTab);
    EXPECT_EQ(hardwareBoxes(), boxes);
    EXPECT_EQ(hardwareLabels(), labels);
}

TEST_F(JumpersTab, OptionsOutsideTheirRangeLeaveTheCaptionsAlone) {
    fill(false, 0, 0);
    // 7 and -1 match no option caption, so labels 9 and 10 keep what fill(false, 0, 0) wrote.
    window.setSecondaryHeatOption(7);
    window.setCoolDehumidOption(-1);
    run(refreshJumpersTab);
    EXPECT_EQ(caption("lblHardwareJumper", 9), "No Secondary Heating");
    EXPECT_EQ(caption("lblHardwareJumper", 10), "No Cool/Dehumid Options");
}

TEST_F(JumpersTab, AMissingInputPointShowsEveryRowShortedAsTheRuleHasIt) {
    // With no nvoBinaryIn point, the refresh's bit tests read every jumper as shorted.
    model().setnvoBinaryIn(nullptr);
    run(refreshJumpersTab);
    EXPECT_EQ(hardwareBoxes(), std::vector<std::string>(16, "Shorted"));
    EXPECT_EQ(caption("lblHardwareJumper", 0), "Service/Test Mode");
    // The compressor pair's first test fails, so its caption is written.
    EXPECT_EQ(caption("lblHardwareJumper", 6), "Both Compressors Available");
    // Each logged line must carry the error text, so no other error may be logged on this path.
    for (const auto& line : logLines())
        EXPECT_NE(line.find(" Line 4000 RefreshMainForm - Error #91"), std::string::npos) << line;
}

} // namespace
