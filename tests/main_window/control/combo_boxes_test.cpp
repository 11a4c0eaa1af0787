// The eleven combo boxes: a list item, chosen or typed exactly, writes its
// values; anything else writes nothing and is logged once.

#include "input_box_fixture.h"
#include "input_box_rows.h"
#include "main_window/control/combo_boxes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>

namespace {

using ComboBoxes = InputBoxTest;

// One entry gives the box, the text entered, the point checked and the device's value text
// expected afterwards.
struct ComboCase {
    const char* box;
    const char* text;
    const char* member;
    const char* written; // the device's value text afterwards
};

// Every item of every list, each one changing what its point holds.
TEST_F(ComboBoxes, EachListItemWritesItsValues) {
    // The entries run in this order on one device, so every expected text follows the one before
    // it. In the enable boxes Enable writes "100.0 1", Disable "0.0 0" and Null "0.0 -1".
    // cboMaster_Slave changes only the first of its sixteen fields: 1 for Slave, 0 for Master. Fan
    // Auto and On differ only in value, "0.0 1" against "100.0 1".
    const ComboCase cases[] = {
        {"cboMaster_Slave", "Slave", "nciSoftJumpers", "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"cboMaster_Slave", "Master", "nciSoftJumpers", "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"cbonciLocSptEnable", "Disable", "nciLocSptEnable", "BOOL_FALSE"},
        {"cbonciLocSptEnable", "Enable", "nciLocSptEnable", "BOOL_TRUE"},
        {"cbonviApplicMode", "Heating", "nviApplicMode", "HVAC_HEAT"},
        {"cbonviApplicMode", "Cooling", "nviApplicMode", "HVAC_COOL"},
        {"cbonviApplicMode", "Off", "nviApplicMode", "HVAC_OFF"},
        {"cbonviApplicMode", "Fan Only", "nviApplicMode", "HVAC_FAN_ONLY"},
        {"cbonviApplicMode", "Dehumid", "nviApplicMode", "HVAC_DEHUMID"},
        {"cbonviApplicMode", "Null", "nviApplicMode", "HVAC_NUL"},
        {"cbonviApplicMode", "Auto", "nviApplicMode", "HVAC_AUTO"},
        {"cbonviAuxHeatEnable", "Disable", "nviAuxHeatEnable", "0.0 0"},
        {"cbonviAuxHeatEnable", "Enable", "nviAuxHeatEnable", "100.0 1"},
        {"cbonviAuxHeatEnable", "Null", "nviAuxHeatEnable", "0.0 -1"},
        {"cbonviComprEnable", "Null", "nviComprEnable", "0.0 -1"},
        {"cbonviComprEnable", "Disable", "nviComprEnable", "0.0 0"},
        {"cbonviComprEnable", "Enable", "nviComprEnable", "100.0 1"},
        {"cbonviEnergyHoldOff", "Enable", "nviEnergyHoldOff", "100.0 1"},
        {"cbonviEnergyHoldOff", "Null", "nviEnergyHoldOff", "0.0 -1"},
        {"cbonviEnergyHoldOff", "Disable", "nviEnergyHoldOff", "0.0 0"},
        {"cbonviFanOnAuto", "Auto", "nviFanOnAuto", "0.0 1"},
        {"cbonviFanOnAuto", "On", "nviFanOnAuto", "100.0 1"},
        {"cbonviFanOnAuto", "Null", "nviFanOnAuto", "0.0 -1"},
        {"cbonviHumidistat", "Humid", "nviHumidistat", "100.0 1"},
        {"cbonviHumidistat", "Dry", "nviHumidistat", "0.0 1"},
        {"cbonviHumidistat", "Null", "nviHumidistat", "0.0 -1"},
        {"cbonviOccManCmd", "Bypass", "nviOccManCmd", "OC_BYPASS"},
        {"cbonviOccManCmd", "Standby", "nviOccManCmd", "OC_STANDBY"},
        {"cbonviOccManCmd", "Null", "nviOccManCmd", "OC_NUL"},
        {"cbonviOccManCmd", "Occupied", "nviOccManCmd", "OC_OCCUPIED"},
        {"cbonviOccManCmd", "Unoccupied", "nviOccManCmd", "OC_UNOCCUPIED"},
        {"cbonviOccSensor", "Unoccupied", "nviOccSensor", "OC_UNOCCUPIED"},
        {"cbonviOccSensor", "Null", "nviOccSensor", "OC_NUL"},
        {"cbonviOccSensor", "Occupied", "nviOccSensor", "OC_OCCUPIED"},
        // Only the state now changes; the next state and its time stay.
        {"cbonviOccSchedule", "Standby", "nviOccSchedule", "OC_STANDBY,OC_UNOCCUPIED,300"},
        {"cbonviOccSchedule", "Null", "nviOccSchedule", "OC_NUL,OC_UNOCCUPIED,300"},
        {"cbonviOccSchedule", "Unoccupied", "nviOccSchedule", "OC_UNOCCUPIED,OC_UNOCCUPIED,300"},
        {"cbonviOccSchedule", "Occupied", "nviOccSchedule", "OC_OCCUPIED,OC_UNOCCUPIED,300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
        d.enter(c.box, -1, c.text);
        // The value is read back from the device after every entry, so each write must land before
        // the next entry runs.
        EXPECT_EQ(d.deviceValue(c.member), c.written);
    }
    // No valid item raises a message box; the only visible result is the written value.
    EXPECT_TRUE(boxes->shown().empty());
}

// The match is exact: a different case ("enable", "slave", "NULL"), an extra letter ("Enabled"),
// an empty text and an item from another box's list ("Standby" for the occupancy sensor) are all
// rejected. The written column is the value the device already held, which must stay unchanged.
TEST_F(ComboBoxes, ATextThatIsNoListItemWritesNothingAndIsLoggedOnce) {
    // "Enabled" is what the display shows in the compressor enable box.
    const ComboCase cases[] = {
        {"cbonviComprEnable", "Enabled", "nviComprEnable", "100.0 1"},
        {"cbonviComprEnable", "enable", "nviComprEnable", "100.0 1"},
        {"cbonviApplicMode", "NULL", "nviApplicMode", "HVAC_AUTO"},
        {"cbonviApplicMode", "", "nviApplicMode", "HVAC_AUTO"},
        {"cbonciLocSptEnable", "Null", "nciLocSptEnable", "BOOL_TRUE"},
        {"cboMaster_Slave", "slave", "nciSoftJumpers", "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"cbonviOccSensor", "Standby", "nviOccSensor", "OC_OCCUPIED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
        // The log size is taken before each entry and the calls are cleared, so the checks count
        // just one new line and no put for that entry alone.
        const auto before = d.log().size();
        d.clearCalls();
        d.enter(c.box, -1, c.text);
        EXPECT_TRUE(d.puts().empty());
        EXPECT_EQ(d.deviceValue(c.member), c.written);
        ASSERT_EQ(d.log().size(), before + 1);
        EXPECT_EQ(d.log().back(),
                  std::string(c.box) + " - \"" + c.text + "\" is not in its list, nothing written");
    }
}

// The "---" placeholder, entered in every combo box, writes nothing and, unlike other texts that
// are not in a list, adds no log line.
TEST_F(ComboBoxes, TheUnfilledPlaceholderWritesNothingSilently) {
    const auto before = d.log().size();
    for (const auto& row : input_box_rows::kCombos)
        d.enter(row.box, -1, "---");
    EXPECT_TRUE(d.puts().empty());
    EXPECT_EQ(d.log().size(), before);
}

// Leaving toward a control that causes validation writes twice: once from the validation step and
// once from LostFocus's check, so "On" gives two puts of nviFanOnAuto.
TEST_F(ComboBoxes, LeavingWritesTwiceWhereLostFocusChecksToo) {
    d.enter("cbonviFanOnAuto", -1, "On");
    EXPECT_EQ(d.puts(), (std::vector<std::string>{"nviFanOnAuto", "nviFanOnAuto"}));

    // To a control that does not cause validation only LostFocus writes, and
    // the master/slave box, which has no such check, writes nothing.
    auto& sink = d.window.control("cmdClearLog");
    sink.setCausesValidation(false);
    d.clearCalls();
    d.type("cbonviFanOnAuto", -1, "Auto");
    d.leave();
    EXPECT_EQ(d.puts(), std::vector<std::string>{"nviFanOnAuto"});
    d.clearCalls();
    d.type("cboMaster_Slave", -1, "Slave");
    d.leave();
    EXPECT_TRUE(d.puts().empty());
    // Restores the sink's validation setting so that later steps see the design's behaviour.
    sink.setCausesValidation(true);
}

// The Tag reads "Busy" from the moment typing starts and is cleared on leaving. This holds for the
// master/slave box too, even though leaving it writes nothing.
TEST_F(ComboBoxes, BusyFromGotFocusUntilLostFocusHasChecked) {
    d.type("cbonviOccManCmd", -1, "Occupied");
    EXPECT_EQ(d.combo("cbonviOccManCmd").Tag(), "Busy");
    d.leave();
    EXPECT_EQ(d.combo("cbonviOccManCmd").Tag(), "");
    d.type("cboMaster_Slave", -1, "Master");
    EXPECT_EQ(d.combo("cboMaster_Slave").Tag(), "Busy");
    d.leave();
    EXPECT_EQ(d.combo("cboMaster_Slave").Tag(), "");
}

// The checks hang on whatever boxes the design declares, so a box missing
// from it would silently go unchecked.
TEST_F(ComboBoxes, EveryInputBoxStandsOnTheWindowsDesign) {
    // The txtCP boxes run from 1 to 27. The other input rows are indexed from first to last
    // inclusive, and every setpoint box from 0 to kSetpointElements - 1.
    for (int i = 1; i <= 27; ++i)
        EXPECT_NE(window.find("txtCP", i), nullptr) << "txtCP(" << i << ")";
    for (const auto& row : input_box_rows::kCombos)
        EXPECT_NE(window.find(row.box), nullptr) << row.box;
    for (const auto& row : input_box_rows::kOtherInputs)
        for (int i = row.first; i <= row.last; ++i)
            EXPECT_NE(window.find(row.box, i), nullptr) << row.box << "(" << i << ")";
    for (const auto& row : input_box_rows::kSetpoints)
        for (int i = 0; i < input_box_rows::kSetpointElements; ++i)
            EXPECT_NE(window.find(row.box, i), nullptr) << row.box << "(" << i << ")";
}

// findChoice compares the whole text with case and spaces counted, and returns a pointer into the
// spec's choices, or nullptr when there is no match.
TEST(ComboChoices, FirstExactMatchOnly) {
    const auto boxes = main_window::comboBoxes();
    const auto mode = std::find_if(boxes.begin(), boxes.end(), [](const main_window::ComboBoxSpec& box) {
        return std::string_view(box.control.name) == "cbonviApplicMode";
    });
    ASSERT_NE(mode, boxes.end());
    EXPECT_EQ(main_window::findChoice(*mode, "Dehumid")->code, 14);
    EXPECT_EQ(main_window::findChoice(*mode, "Dehumid "), nullptr);
    EXPECT_EQ(main_window::findChoice(*mode, "auto"), nullptr);

    // Of two items with one text, the first is taken.
    const main_window::ComboChoice twice[] = {{"Auto", 0}, {"Heating", 1}, {"Auto", 9}};
    // A copy of the real spec with its choices pointed at a local array, so the test can add a
    // duplicate text without touching the window's lists.
    main_window::ComboBoxSpec box = *mode;
    box.choices = twice;
    // Comparing addresses rather than codes shows that the first "Auto", code 0, is the one
    // returned.
    EXPECT_EQ(main_window::findChoice(box, "Auto"), &twice[0]);
}

} // namespace
