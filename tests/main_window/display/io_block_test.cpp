/*
 * Checks the binary half of refreshInputOutputTab. TxtBinaryIn(0..12) come from nvoBinaryIn bits,
 * TxtBinaryOut(0..15) from nvoBinaryOut bits, and the captions lbl_IO(14) and lbl_IO(10) from the
 * window's cooling/dehumidification and secondary heat options. Tests set bits through the
 * fixture, run the block and compare whole rows of texts; one test attaches a UiObserver to record
 * the order of writes. The compressor output bits also gate the high-pressure switch rows, so
 * several tests set them even when they check other rows.
 */
#include "main_window/display/tab_blocks.h"
#include "platform/ui/screen.h"
#include "tests/main_window/display/data_tab_fixture.h"

namespace {

using main_window::refreshInputOutputTab;

class InputOutputTab : public DataTabTest {
  protected:
    // Reads boxes 0 to count-1 in index order, so a whole row compares as one vector and a
    // mismatch shows its position.
    std::vector<std::string> boxes(const char* name, int count) const {
        std::vector<std::string> texts;
        for (int n = 0; n < count; ++n)
            texts.push_back(text(name, n));
        return texts;
    }
};

TEST_F(InputOutputTab, AllBitsClear) {
    setAllBits(false);
    run(refreshInputOutputTab);
    // Rows 2 and 3 read the other way round, so clear bits give "Closed". Rows 1 and 11 give " N/A
    // ", padded with spaces, because both compressors are off.
    EXPECT_EQ(boxes("TxtBinaryIn", 13),
              (std::vector<std::string>{"Open", " N/A ", "Closed", "Closed", "Open", "Open", "Open", "Open",
                                        "Open", "Open", "Open", " N/A ", "Open"}));
    // Rows 5 to 7 and 13 to 15 show "N/A" while clear but "On" when set, as the next test shows.
    EXPECT_EQ(boxes("TxtBinaryOut", 16),
              (std::vector<std::string>{"Off", "Off", "Off", "Off", "Off", "N/A", "N/A", "N/A", "Off", "Off",
                                        "Off", "Off", "Off", "N/A", "N/A", "N/A"}));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(InputOutputTab, AllBitsSet) {
    setAllBits(true);
    run(refreshInputOutputTab);
    // Rows 1 and 11 now show switch states, because output bits 0 and 9 run the compressors.
    EXPECT_EQ(boxes("TxtBinaryIn", 13),
              (std::vector<std::string>{"Closed", "Closed", "Open", "Open", "Closed", "Closed", "Closed",
                                        "Closed", "Closed", "Closed", "Closed", "Closed", "Closed"}));
    EXPECT_EQ(boxes("TxtBinaryOut", 16), std::vector<std::string>(16, "On"));
}

// One bit set at a time: only its own row changes, so a row bound to another
// bit fails here. Both compressors run, so their switches show too.
TEST_F(InputOutputTab, EachRowFollowsItsOwnBit) {
    // TxtBinaryIn(n): its nvoBinaryIn bit; rows 2 and 3 read the other way round.
    const int inputBits[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 26, 27, 28};
    // The result is "inverted row XOR bit set": row 2 with its bit clear gives "Closed", and row 0
    // with its bit set also gives "Closed".
    auto inputText = [](int row, bool set) { return (row == 2 || row == 3) != set ? "Closed" : "Open"; };
    for (int row = 0; row < 13; ++row) {
        SCOPED_TRACE("TxtBinaryIn(" + std::to_string(row) + ")");
        // All bits are reset each time, then both compressors are run so rows 1 and 11 show a
        // state instead of " N/A ".
        setAllBits(false);
        setBinaryOut(0, true);
        setBinaryOut(9, true);
        // Rows 0 to 9 read bits 8 to 17, and rows 10 to 12 read bits 26 to 28.
        setBinaryIn(inputBits[row], true);
        run(refreshInputOutputTab);
        for (int other = 0; other < 13; ++other)
            EXPECT_EQ(text("TxtBinaryIn", other), inputText(other, other == row)) << other;
    }
    const std::vector<std::string> outputsClear{"Off", "Off", "Off", "Off", "Off", "N/A", "N/A", "N/A",
                                                "Off", "Off", "Off", "Off", "Off", "N/A", "N/A", "N/A"};
    for (int bit = 0; bit < 16; ++bit) {
        setAllBits(false);
        setBinaryOut(bit, true);
        run(refreshInputOutputTab);
        auto expected = outputsClear;
        // An "N/A" row also turns "On" when its own bit is set.
        expected[bit] = "On";
        EXPECT_EQ(boxes("TxtBinaryOut", 16), expected) << "Bit" << bit;
    }
}

// Each high-pressure switch shows only while its own compressor runs:
// TxtBinaryIn(1) with nvoBinaryOut.Bit0, TxtBinaryIn(11) with Bit9.
TEST_F(InputOutputTab, HighPressureSwitchesFollowTheirCompressor) {
    // Switch 1 is input bit 9 and switch 2 is input bit 27. A stopped compressor gives " N/A "
    // whatever its switch says; a running one gives "Closed" or "Open" by its switch bit.
    struct {
        bool compressor1, compressor2, switch1, switch2;
        const char *row1, *row11;
    } cases[] = {
        {false, false, true, true, " N/A ", " N/A "}, {true, false, true, true, "Closed", " N/A "},
        {false, true, true, true, " N/A ", "Closed"}, {true, true, true, true, "Closed", "Closed"},
        {true, true, false, true, "Open", "Closed"},  {true, true, true, false, "Closed", "Open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.compressor1 << c.compressor2 << c.switch1 << c.switch2);
        setAllBits(false);
        setBinaryOut(0, c.compressor1);
        setBinaryOut(9, c.compressor2);
        setBinaryIn(9, c.switch1);
        setBinaryIn(27, c.switch2);
        run(refreshInputOutputTab);
        EXPECT_EQ(text("TxtBinaryIn", 1), c.row1);
        EXPECT_EQ(text("TxtBinaryIn", 11), c.row11);
        // Compressor 2's own output row follows bit 9 while that bit also gates row 11.
        EXPECT_EQ(text("TxtBinaryOut", 9), c.compressor2 ? "On" : "Off");
    }
}

TEST_F(InputOutputTab, OptionCaptions) {
    // Before any refresh, the captions hold their design texts.
    EXPECT_EQ(caption("lbl_IO", 14), "HGR / WSE");
    EXPECT_EQ(caption("lbl_IO", 10), "Auxiliary Heat");
    const std::pair<std::int32_t, const char*> cool[] = {{0, "HGR/WSE Not Used"},
                                                         {1, "Hot Gas Reheat (HGR)"},
                                                         {2, "Hydronic Cooling (WSE)"},
                                                         {5, "HGR/WSE Not Used"}};
    // Option 5 is outside 0 to 2 and reads the same as 0.
    for (const auto& [option, text] : cool) {
        window.setCoolDehumidOption(option);
        run(refreshInputOutputTab);
        EXPECT_EQ(caption("lbl_IO", 14), text) << option;
    }
    const std::pair<std::int32_t, const char*> heat[] = {{0, "Aux Heat Not Used"},
                                                         {1, "Supplemental Elec Heating"},
                                                         {2, "Boilerless Elec Heating"},
                                                         {3, "Hydronic Heating"},
                                                         {4, "Hydronic Heating"}}; // out of range: unchanged
    // Heat option 4 keeps the caption from the previous case, so the order of the cases matters.
    for (const auto& [option, text] : heat) {
        window.setSecondaryHeatOption(option);
        run(refreshInputOutputTab);
        EXPECT_EQ(caption("lbl_IO", 10), text) << option;
    }
    // The rows still follow their bits when the label says not used.
    window.setCoolDehumidOption(0);
    // Output row 11 still follows its bit while the cooling option is 0.
    setBinaryOut(11, true);
    run(refreshInputOutputTab);
    EXPECT_EQ(text("TxtBinaryOut", 11), "On");
}

// Both option captions are written together between output rows 10 and 11,
// the cooling/dehumidification one first. Every box and both captions change
// from the first refresh to the second, so each write is seen.
TEST_F(InputOutputTab, TheOptionCaptionsAreWrittenAfterOutputTenAndBeforeOutputEleven) {
    // A first refresh puts every box and caption at its all-clear, option-0 text, so the second
    // refresh changes each one.
    setAllBits(false);
    window.setCoolDehumidOption(0);
    window.setSecondaryHeatOption(0);
    run(refreshInputOutputTab);

    struct Recorder : platform::ui::UiObserver {
        std::vector<std::string> writes;
        // Keeps only text writes to the three control arrays, recorded as name(index).
        void controlChanged(platform::ui::Control& c, platform::ui::Property p) override {
            if (p == platform::ui::Property::Text &&
                (c.Name() == "TxtBinaryIn" || c.Name() == "TxtBinaryOut" || c.Name() == "lbl_IO"))
                writes.push_back(c.Name() + "(" + std::to_string(c.Index()) + ")");
        }
    } recorder;
    setAllBits(true);
    window.setCoolDehumidOption(1);
    window.setSecondaryHeatOption(1);
    // The observer is added only for the second refresh and removed before the local recorder is
    // destroyed at the end of the test.
    platform::ui::screen().addObserver(&recorder);
    run(refreshInputOutputTab);
    platform::ui::screen().removeObserver(&recorder);

    EXPECT_EQ(
        recorder.writes,
        (std::vector<std::string>{
            "TxtBinaryIn(0)",  "TxtBinaryIn(1)",   "TxtBinaryIn(2)",   "TxtBinaryIn(3)",   "TxtBinaryIn(4)",
            "TxtBinaryIn(5)",  "TxtBinaryIn(6)",   "TxtBinaryIn(7)",   "TxtBinaryIn(8)",   "TxtBinaryIn(9)",
            "TxtBinaryIn(10)", "TxtBinaryIn(11)",  "TxtBinaryIn(12)",  "TxtBinaryOut(0)",  "TxtBinaryOut(1)",
            "TxtBinaryOut(2)", "TxtBinaryOut(3)",  "TxtBinaryOut(4)",  "TxtBinaryOut(5)",  "TxtBinaryOut(6)",
            "TxtBinaryOut(7)", "TxtBinaryOut(8)",  "TxtBinaryOut(9)",  "TxtBinaryOut(10)", "lbl_IO(14)",
            "lbl_IO(10)",      "TxtBinaryOut(11)", "TxtBinaryOut(12)", "TxtBinaryOut(13)", "TxtBinaryOut(14)",
            "TxtBinaryOut(15)"}));
    EXPECT_EQ(caption("lbl_IO", 14), "Hot Gas Reheat (HGR)");
    EXPECT_EQ(caption("lbl_IO", 10), "Supplemental Elec Heating");
}

TEST_F(InputOutputTab, DesignTextsAndTooltips) {
    // Before any refresh, boxes hold their design texts. Tooltips name the point and bit each box
    // shows, matching the bit map above (row 10 is bit 26).
    EXPECT_EQ(text("TxtBinaryOut", 5), "N/A");
    EXPECT_EQ(text("TxtBinaryOut", 4), "---");
    EXPECT_EQ(text("TxtBinaryIn", 12), "---");
    EXPECT_EQ(window.ctl<platform::ui::TextBox>("TxtBinaryIn", 10).ToolTipText(), "nvoBinaryIn.Bit26");
    EXPECT_EQ(window.ctl<platform::ui::TextBox>("TxtBinaryOut", 15).ToolTipText(), "nvoBinaryOut.Bit15");
    EXPECT_EQ(caption("lbl_IO", 17), " Room Sensor Status LED (Flash=Off)");
}

TEST_F(InputOutputTab, AMissingOutputPointReadsAsSetAndLeadsOnToTheSwitch) {
    setAllBits(false);
    // With nvoBinaryOut removed, every output reads as set, so all 16 boxes show "On".
    model().setnvoBinaryOut(nullptr);
    run(refreshInputOutputTab);
    EXPECT_EQ(text("TxtBinaryIn", 1), "Open"); // compressor test failed: the switch bit is read
    EXPECT_EQ(boxes("TxtBinaryOut", 16), std::vector<std::string>(16, "On"));
    // Every logged line must carry the error #91 text for this block.
    for (const auto& line : logLines())
        EXPECT_NE(line.find(" Line 3000 RefreshMainForm - Error #91"), std::string::npos) << line;
}

} // namespace
