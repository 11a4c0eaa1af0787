// The General tab filled from the demo device: every box's text, the boxes
// left alone while the user edits them, the setpoint source, and the block's
// stop when the yield at its start ends the plug-in or rebinds the device.

#include "general_tab_fixture.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/qt/qt_front_end.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using platform::ui::ComboBox;
using platform::ui::TextBox;

// An expected box text: the control's name, its element in a control array (−1 for a single
// control), and the text.
struct Shown {
    const char* box;
    int index;
    const char* text;
};

// The demo unit: cooling in an occupied office, local short-range setpoint.
const Shown kDemoTexts[] = {
    {"cbonviApplicMode", -1, "Auto"},
    {"txtnvoHeatCoolAuto", 2, "Auto"},
    {"txtnvoFanOnAuto", 2, "Auto"},
    {"cbonviFanOnAuto", -1, "On"},
    {"cbonviOccSchedule", -1, "Occupied"},
    {"cbonviOccManCmd", -1, "NULL"},
    {"txtnciByPassTime", 2, "60"},
    {"cbonviOccSensor", -1, "Occupied"},
    {"txtnvoEffectOccup", 2, "Occupied"},
    {"txtnvoLocalSpaceTemp", 2, "72.0"},
    {"txtnvoSpaceTemp", 2, "72.0"},
    {"txtnviSpaceTemp", 2, "72.0"},
    {"txtnvoHumidistat_gen", -1, "False"},
    {"cbonviHumidistat", -1, "Disabled"},
    {"txtnvoSetpoint", 2, "74.0"},
    {"txtnviSetpoint", 2, "74.0"},
    {"txtnvosetptShift", 2, "0.0"},
    {"txtnviSetptOffset", 2, "0.0"},
    {"cbonciLocSptEnable", -1, "Enable"},
    {"txtCurrentAlarm", 2, "No Alarm"},
    {"txtPreviousAlarm", 2, "High Pressure Lockout"},
    {"txtnvoKRNHPUnitStat", 2, "Cooling"},
    {"txtnvoUnitStatus", 2, "Cooling"},
    {"txtOccClgSpt", 2, "74.0"},
    {"txtUnOccClgSpt", 2, "78.0"},
    {"txtStbyClgSpt", 2, "76.0"},
    {"txtOccHtgSpt", 2, "72.0"},
    {"txtUnOccHtgSpt", 2, "70.0"},
    {"txtStbyHtgSpt", 2, "71.0"},
    {"txtnvoEffectSpt", 2, "74.0"},
    {"txtDischAirTemp", 2, "55.0"},
    {"txtEWT", 2, "85.0"},
    {"txtLWT", 2, "95.0"},
    {"txtnvoSuctionTemp1", -1, "45.0"},
    {"txtnvoSuctionTemp2", -1, "70.0"},
    {"txtnvoPumprequest", 2, "On"},
    {"txtnviComprEnable", 2, "Flow"},
    {"cbonviComprEnable", -1, "Enabled"},
    {"cbonviAuxHeatEnable", -1, "Enable"},
    {"cbonviEnergyHoldOff", -1, "Disable"},
};

// Clears the log first, so only the lines this refresh writes are checked against the error
// prefix.
TEST_F(GeneralTabTest, ARefreshFillsEveryBoxFromTheDemoDevice) {
    window.lstLog().Clear();
    window.RefreshMainForm(main_window::form::kTabGeneral);
    for (const auto& s : kDemoTexts)
        EXPECT_EQ(text(s.box, s.index), s.text) << s.box;
    // rfind with position 0 returns 0 only when the line starts with the prefix, so no line may
    // begin with "Error - ".
    for (const auto& line : window.lstLog().items())
        EXPECT_NE(line.rfind("Error - ", 0), 0u) << line;
    // The refresh names the occupied cooling shift in this tooltip, replacing the design text
    // "nvoSetptShift" that the form test checks.
    EXPECT_EQ(ctl("txtnvosetptShift", 2).ToolTipText(), "nvoSetptShift.occupied_cool");
    // No Status refresh yet: compressor 2's suction is not shown.
    EXPECT_FALSE(ctl("txtnvoSuctionTemp2").Visible());
    // Element 80 of lblnvs is the "Compressor #2 Suction" caption, which stays hidden along with
    // its box.
    EXPECT_FALSE(ctl("lblnvs", 80).Visible());
}

// The demo shows several temperatures alike; here each point gets a value of
// its own (tenths of a degree Celsius apart, so each shows its own number in
// Fahrenheit), and one refresh must show each in its own box.
TEST_F(GeneralTabTest, EveryTemperatureBoxShowsItsOwnPoint) {
    // Each raw value is in hundredths of a degree Celsius and is shown in Fahrenheit with one
    // decimal. For example, 2100 is 21.00 °C, and 21 × 9/5 + 32 = 69.8. The steps of whole degrees
    // Celsius (1.8 °F) keep every text distinct.
    struct Case {
        const char* member;
        int hundredths; // degrees Celsius
        const char* box;
        int index;
        const char* text; // degrees Fahrenheit
    };
    const Case cases[] = {
        {"nvoLocalSpaceTmp", 2000, "txtnvoLocalSpaceTemp", 2, "68.0"},
        {"nvoSpaceTemp", 2100, "txtnvoSpaceTemp", 2, "69.8"},
        {"nviSpaceTemp", 2200, "txtnviSpaceTemp", 2, "71.6"},
        {"nvoSetpoint", 2300, "txtnvoSetpoint", 2, "73.4"},
        {"nviSetPoint", 2400, "txtnviSetpoint", 2, "75.2"},
        {"nvoEffectSetpt", 2500, "txtnvoEffectSpt", 2, "77.0"},
        {"nvoDischAirTemp", 1000, "txtDischAirTemp", 2, "50.0"},
        {"nvoEWT", 3000, "txtEWT", 2, "86.0"},
        {"nvoLWT", 3500, "txtLWT", 2, "95.0"},
        {"nvoSuctionTemp1", 500, "txtnvoSuctionTemp1", -1, "41.0"},
        {"nvoSuctionTemp2", 600, "txtnvoSuctionTemp2", -1, "42.8"},
    };
    // setRaw changes the bytes in the device, so the full RefreshMainForm is needed to read them
    // in. fillGeneralTab alone works from the point objects already read.
    for (const auto& c : cases)
        setRaw(c.member, hundredths(c.hundredths));
    window.RefreshMainForm(main_window::form::kTabGeneral);
    for (const auto& c : cases)
        EXPECT_EQ(text(c.box, c.index), c.text) << c.box << " shows " << c.member;
}

// The boxes that show a code, a count, a device text or a setpoint, each
// from a value whose text no other of them shows, in one fill.
TEST_F(GeneralTabTest, EveryOtherPointBoxShowsItsOwnPoint) {
    // Sets the point objects directly, each to a value whose text no other box shows. A single
    // fillGeneralTab then reveals any box reading a neighbour's point.
    auto& m = model();
    m.nvoHeatCoolAuto()->setValue(1);
    m.nvoFanOnAuto()->setState(0);
    m.nvoFanOnAuto()->setValue(0);
    m.nvoHumidistat()->setState(1);
    m.nvoHumidistat()->setValue(100);
    m.nciBypassTime()->setValue(77);
    m.nvoEffectOccup()->setValue(3);
    m.nvoKrnHPUnitStat()->setValue(9);
    m.nvoUnitStatus()->setMode(12);
    m.nvoPumpRequest()->setState(0);
    m.nvoCurrentAlarm()->setValue("Alarm now");
    m.nvoPreviousAlarm()->setValue("Alarm before");
    auto& s = *m.nciSetpoints();
    // Six distinct setpoints, each shown with one decimal, catch any two setpoint boxes that are
    // swapped.
    s.setoccupied_cool(81.1), s.setunoccupied_cool(82.2), s.setstandby_cool(83.3);
    s.setoccupied_heat(64.4), s.setunoccupied_heat(65.5), s.setstandby_heat(66.6);
    const Shown cases[] = {
        {"txtnvoHeatCoolAuto", 2, "Heat"},    {"txtnvoFanOnAuto", 2, "On"},
        {"txtnvoHumidistat_gen", -1, "True"}, {"txtnciByPassTime", 2, "77"},
        {"txtnvoEffectOccup", 2, "Standby"},  {"txtnvoKRNHPUnitStat", 2, "Dehumidification"},
        {"txtnvoUnitStatus", 2, "Max Heat"},  {"txtnvoPumprequest", 2, "Off"},
        {"txtCurrentAlarm", 2, "Alarm now"},  {"txtPreviousAlarm", 2, "Alarm before"},
        {"txtOccClgSpt", 2, "81.1"},          {"txtUnOccClgSpt", 2, "82.2"},
        {"txtStbyClgSpt", 2, "83.3"},         {"txtOccHtgSpt", 2, "64.4"},
        {"txtUnOccHtgSpt", 2, "65.5"},        {"txtStbyHtgSpt", 2, "66.6"},
    };
    fillGeneralTab();
    for (const auto& c : cases)
        EXPECT_EQ(text(c.box, c.index), c.text) << c.box;
}

// With the Status index set to 1, the General fill shows compressor 2's suction box and its label.
// The first test found both hidden after a refresh with no Status fill.
TEST_F(GeneralTabTest, CompressorTwoSuctionShowsOnceTheStatusTabWasFilled) {
    window.setStatusIndex(1);
    fillGeneralTab();
    EXPECT_TRUE(ctl("txtnvoSuctionTemp2").Visible());
    EXPECT_TRUE(ctl("lblnvs", 80).Visible());
}

// The ten command boxes the editing test walks; each one gets a typed text and a tag.
constexpr const char* kCombos[] = {"cbonviApplicMode",  "cbonviFanOnAuto",     "cbonviOccSchedule",
                                   "cbonviOccManCmd",   "cbonviOccSensor",     "cbonviHumidistat",
                                   "cbonviComprEnable", "cbonviAuxHeatEnable", "cbonviEnergyHoldOff",
                                   "cbonciLocSptEnable"};

// Each command box from a value whose text no other of them shows, in one
// fill: a box that shows another box's point shows another text.
TEST_F(GeneralTabTest, EveryCommandBoxShowsItsOwnPoint) {
    // The pairs follow the command-text rules in general_command_texts_test. Fan state 1 at level
    // 0 reads "Auto", humidistat state 1 at 100 reads "Humid", and state 0 reads "Disabled" for
    // the compressor and "Disable" for auxiliary heat. State −1 reads "NULL".
    auto& m = model();
    m.nviApplicMode()->setValue(9);
    m.nviFanOnAuto()->setState(1);
    m.nviFanOnAuto()->setValue(0);
    m.nviOccSchedule()->setcurrent_state(3);
    m.nviOccManCmd()->setValue(2);
    m.nviOccSensor()->setValue(1);
    m.nviHumidistat()->setState(1);
    m.nviHumidistat()->setValue(100);
    m.nciLocSptEnable()->setValue(1);
    m.nviComprEnable()->setState(0);
    m.nviAuxHeatEnable()->setState(0);
    m.nviEnergyHoldOff()->setState(-1);
    const Shown cases[] = {
        {"cbonviApplicMode", -1, "Fan Only"},   {"cbonviFanOnAuto", -1, "Auto"},
        {"cbonviOccSchedule", -1, "Standby"},   {"cbonviOccManCmd", -1, "Bypass"},
        {"cbonviOccSensor", -1, "Unoccupied"},  {"cbonviHumidistat", -1, "Humid"},
        {"cbonciLocSptEnable", -1, "Enable"},   {"cbonviComprEnable", -1, "Disabled"},
        {"cbonviAuxHeatEnable", -1, "Disable"}, {"cbonviEnergyHoldOff", -1, "NULL"},
    };
    fillGeneralTab();
    for (const auto& c : cases)
        EXPECT_EQ(text(c.box, c.index), c.text) << c.box;
}

// A combo tagged "Busy" counts as being edited, and a fill must leave its typed text in place.
TEST_F(GeneralTabTest, CombosBeingEditedKeepTheUsersTextOthersAreRewritten) {
    for (const char* name : kCombos) {
        auto& box = ctl<ComboBox>(name);
        box.editText("typed");
        box.setTag("Busy");
    }
    fillGeneralTab();
    for (const char* name : kCombos)
        EXPECT_EQ(text(name), "typed") << name;

    for (const char* name : kCombos)
        ctl(name).setTag("busy"); // only the exact mark protects
    // With the lowercase tag, the same fill rewrites every combo from the device.
    fillGeneralTab();
    for (const char* name : kCombos)
        EXPECT_NE(text(name), "typed") << name;
}

// Among the text boxes, only the three remote inputs honour the Busy tag: they keep the typed
// value and stay marked as user-edited. The configured setpoints and the bypass time are rewritten
// from the device and lose that mark.
TEST_F(GeneralTabTest, OnlyTheRemoteBoxesAreLeftAloneAmongTheTextBoxes) {
    // Each kept box is paired with the value typed into it.
    const char* kept[][2] = {{"txtnviSpaceTemp", "75"}, {"txtnviSetpoint", "70"}, {"txtnviSetptOffset", "1"}};
    const char* rewritten[] = {"txtOccClgSpt",   "txtUnOccClgSpt", "txtStbyClgSpt",   "txtOccHtgSpt",
                               "txtUnOccHtgSpt", "txtStbyHtgSpt",  "txtnciByPassTime"};
    for (auto [name, typed] : kept) {
        ctl<TextBox>(name, 2).editText(typed);
        ctl(name, 2).setTag("Busy");
    }
    for (const char* name : rewritten) {
        ctl<TextBox>(name, 2).editText("typed");
        ctl(name, 2).setTag("Busy");
    }
    fillGeneralTab();
    // A rewritten box holds the device's value, no longer the user's edit.
    for (auto [name, typed] : kept) {
        EXPECT_EQ(text(name, 2), typed) << name;
        EXPECT_TRUE(ctl(name, 2).userEdited()) << name;
    }
    for (const char* name : rewritten) {
        EXPECT_NE(text(name, 2), "typed") << name;
        EXPECT_FALSE(ctl(name, 2).userEdited()) << name;
    }
}

// The flow text and its command box are filled separately. With state 1 at level 0 the text box
// reads "No Flow", while the combo, tagged Busy, keeps "Enable".
TEST_F(GeneralTabTest, TheFlowTextFollowsTheDeviceWhileItsCommandBoxIsEdited) {
    ctl<ComboBox>("cbonviComprEnable").editText("Enable");
    ctl<ComboBox>("cbonviComprEnable").setTag("Busy");
    model().nviComprEnable()->setState(1);
    model().nviComprEnable()->setValue(0);
    fillGeneralTab();
    EXPECT_EQ(text("txtnviComprEnable", 2), "No Flow");
    EXPECT_EQ(text("cbonviComprEnable"), "Enable");
}

// The first fill puts the demo texts in place, so the second fill can show untouched combos. State
// 255 gives no command text (std::nullopt in the command-text tests), so each combo keeps its
// earlier text while the flow text box reads "Error".
TEST_F(GeneralTabTest, SwitchStatesOutsideTheRowsLeaveCombosAloneButTheFlowTextSaysError) {
    fillGeneralTab();
    for (auto* sw :
         {model().nviFanOnAuto().get(), model().nviHumidistat().get(), model().nviComprEnable().get()})
        sw->setState(255); // a raw null state
    fillGeneralTab();
    EXPECT_EQ(text("cbonviFanOnAuto"), "On");
    EXPECT_EQ(text("cbonviHumidistat"), "Disabled");
    EXPECT_EQ(text("cbonviComprEnable"), "Enabled");
    EXPECT_EQ(text("txtnviComprEnable", 2), "Error");
}

// Both null states, −1 and 255, read "NULL", and a state of 2 reads "Error".
TEST_F(GeneralTabTest, PumpRequestReadsNullForBothNullStates) {
    for (std::int16_t state : {-1, 255}) {
        model().nvoPumpRequest()->setState(state);
        fillGeneralTab();
        EXPECT_EQ(text("txtnvoPumprequest", 2), "NULL") << state;
    }
    model().nvoPumpRequest()->setState(2);
    fillGeneralTab();
    EXPECT_EQ(text("txtnvoPumprequest", 2), "Error");
}

// Each row gives the enable value, bit 4 of nvoBinaryIn as the long-range selector, the expected
// shift text, and which group of boxes must be enabled: remote, long range or short range. Enable
// 255 with the bit clear enables the short-range group.
TEST_F(GeneralTabTest, TheSetpointSourceEnablesItsBoxesAndTheShiftReadsNotApplicableOutsideTheShortRange) {
    struct {
        std::uint8_t enable;
        bool longRange;
        const char* shift;
        bool remote, local, shortRange;
    } cases[] = {
        {0, true, "N/A", true, false, false},
        {1, true, "N/A", false, true, false},
        {1, false, "0.0", false, false, true},
        {255, false, "0.0", false, false, true},
    };
    for (const auto& c : cases) {
        model().nciLocSptEnable()->setValue(c.enable);
        model().nvoBinaryIn()->setBit4(c.longRange);
        // Writing "before" first shows that each fill rewrites the shift box: "N/A" outside the
        // short range, the shift itself inside it.
        ctl<TextBox>("txtnvosetptShift", 2).setText("before");
        fillGeneralTab();
        SCOPED_TRACE(int(c.enable));
        EXPECT_EQ(text("txtnvosetptShift", 2), c.shift);
        EXPECT_EQ(ctl("txtnviSetpoint", 2).Enabled(), c.remote);
        EXPECT_EQ(ctl("lblnviSetptOffset", 2).Enabled(), c.remote);
        EXPECT_EQ(ctl("fraLongRange").Enabled(), c.local);
        EXPECT_EQ(ctl("txtnvoSetpoint", 2).Enabled(), c.local);
        EXPECT_EQ(ctl("fraShortRange").Enabled(), c.shortRange);
        EXPECT_EQ(ctl("lblShortRange", 2).Enabled(), c.shortRange);
    }
    // After the last row, the enable combo reads "NULL" for 255, a value outside its two-item
    // list.
    EXPECT_EQ(text("cbonciLocSptEnable"), "NULL");
}

// ensureApplication makes a Qt application available before the front end is built. The Qt widget
// must carry the alarm text character for character, with markup and ampersand neither rendered
// nor escaped. An empty device text stays empty.
TEST_F(GeneralTabTest, DeviceTextsStandAsTheyComeAndAreShownAsPlainText) {
    platform::ui::qt::QtFrontEnd::ensureApplication();
    platform::ui::qt::QtFrontEnd frontEnd;
    model().nvoCurrentAlarm()->setValue("<b>Low Temp</b> & Flow");
    model().nvoPreviousAlarm()->setValue("");
    fillGeneralTab();
    EXPECT_EQ(text("txtCurrentAlarm", 2), "<b>Low Temp</b> & Flow");
    EXPECT_EQ(text("txtPreviousAlarm", 2), "");
    // qobject_cast yields null unless the mapped widget is a QLineEdit, and the ASSERT_NE then
    // stops the test before the dereference.
    auto* shown = qobject_cast<QLineEdit*>(frontEnd.widgetOf(ctl("txtCurrentAlarm", 2)));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), "<b>Low Temp</b> & Flow");
}

// The posted Unload runs during the yield at the block's start, so the block must stop without
// writing, and both boxes keep "before".
TEST_F(GeneralTabTest, TheBlockStopsWhenItsYieldEndsThePlugIn) {
    ctl<TextBox>("txtnvoHeatCoolAuto", 2).setText("before");
    ctl<ComboBox>("cbonviApplicMode").setText("before");
    platform::ui::eventLoop().post([&] { window.Unload(); });
    fillGeneralTab();
    EXPECT_EQ(text("txtnvoHeatCoolAuto", 2), "before");
    EXPECT_EQ(text("cbonviApplicMode"), "before");
}

// Binding no device during the yield must stop the block the same way.
TEST_F(GeneralTabTest, TheBlockStopsWhenItsYieldBindsAnotherDevice) {
    ctl<TextBox>("txtnvoHeatCoolAuto", 2).setText("before");
    platform::ui::eventLoop().post([&] { window.setDeviceModel(nullptr); });
    fillGeneralTab();
    EXPECT_EQ(text("txtnvoHeatCoolAuto", 2), "before");
}

// The posted task runs a complete nested fill during the outer fill's yield. The outer fill then
// goes on, and the box ends on the demo text "Auto". An inner count of 1 shows the nested fill ran
// exactly once.
TEST_F(GeneralTabTest, ARefreshInsideTheYieldRunsToItsEndAndTheOuterOneGoesOn) {
    ctl<TextBox>("txtnvoHeatCoolAuto", 2).setText("before");
    int inner = 0;
    platform::ui::eventLoop().post([&] {
        ++inner;
        fillGeneralTab();
    });
    fillGeneralTab();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(text("txtnvoHeatCoolAuto", 2), "Auto");
}

} // namespace
