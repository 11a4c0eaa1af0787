/*
 * Checks the twelve txtAnalogInput boxes, 0 to 11, that refreshInputOutputTab fills from the
 * model's temperature, code and switch points. Each test writes points through model(), runs the
 * block once with run() and reads the box texts back. A box must therefore pick its own point and
 * also apply that point's limit and format. The cases cover the NULL limits of temperature and
 * water rows, the text chosen for each code value, how the setpoint shift box picks a member by
 * unit state, and what a missing point does to its box and to the log.
 */
#include "main_window/display/tab_blocks.h"
#include "tests/main_window/display/data_tab_fixture.h"

namespace {

using main_window::refreshInputOutputTab;

using AnalogPanel = DataTabTest;

// Boxes used below: 0 is discharge air, 2 and 11 are suction, 3 is space, 4 is setpoint, 9 is
// entering water and 10 is leaving water. -3.25 shows as "-3.3", so halves round away from zero.
TEST_F(AnalogPanel, TemperaturesAndTheirNoValueLimits) {
    model().nvoDischAirTemp()->setValue(327.0);
    model().nvoSuctionTemp1()->setValue(65.27);
    model().nvoLocalSpaceTmp()->setValue(-3.25);
    model().nvoSetpoint()->setValue(621.8);
    model().nvoEWT()->setValue(327.0);
    model().nvoLWT()->setValue(327.01);
    model().nvoSuctionTemp2()->setValue(40);
    run(refreshInputOutputTab);
    // 327.0 already shows NULL in box 0, while box 9 below still formats the same value, so the
    // two kinds of row compare against the limit differently.
    EXPECT_EQ(text("txtAnalogInput", 0), "NULL");
    EXPECT_EQ(text("txtAnalogInput", 2), "65.3");
    EXPECT_EQ(text("txtAnalogInput", 3), "-3.3");
    EXPECT_EQ(text("txtAnalogInput", 4), "NULL");
    EXPECT_EQ(text("txtAnalogInput", 9), "327.0"); // water rows: only above 327
    // 327.01 is just over the limit, so the leaving water box turns NULL.
    EXPECT_EQ(text("txtAnalogInput", 10), "NULL");
    EXPECT_EQ(text("txtAnalogInput", 11), "40.0");
}

// Every box with a value of its own, so a box bound to another point fails.
TEST_F(AnalogPanel, EachBoxShowsItsOwnPoint) {
    // Box 5 shows occupied_heat because unit state 4 selects that member. Box 7 is driven by state
    // 1 together with a fan value of 100.
    model().nvoDischAirTemp()->setValue(55.5);
    model().nvoCondOverflow()->setState(1);
    model().nvoSuctionTemp1()->setValue(41.25);
    model().nvoLocalSpaceTmp()->setValue(72.4);
    model().nvoSetpoint()->setValue(70);
    model().nvoKrnHPUnitStat()->setValue(4);
    model().nvoSetptShift()->setoccupied_heat(1.5);
    model().nvoHeatCoolAuto()->setValue(1);
    model().nvoFanOnAuto()->setState(1);
    model().nvoFanOnAuto()->setValue(100);
    model().nvoBrownout()->setValue(117);
    model().nvoEWT()->setValue(60.1);
    model().nvoLWT()->setValue(65.8);
    model().nvoSuctionTemp2()->setValue(38.9);
    run(refreshInputOutputTab);
    // 41.25 shows as "41.3" and 70 as "70.0", so temperature boxes keep one decimal, while
    // brownout is shown as a whole number.
    const char* expected[] = {"55.5", "Closed", "41.3", "72.4", "70.0", "1.5",
                              "Heat", "Auto",   "117",  "60.1", "65.8", "38.9"};
    for (int box = 0; box < 12; ++box)
        EXPECT_EQ(text("txtAnalogInput", box), expected[box]) << "txtAnalogInput(" << box << ")";
}

// Codes outside the known set give "ERROR", and -1 or 255 give "NULL". Brownout is whole-number,
// so 117.4 shows as "117".
TEST_F(AnalogPanel, SwitchAndCodeRows) {
    struct Case {
        std::int16_t overflow;
        std::uint8_t heatCoolAuto;
        std::int16_t fanState;
        // The fan box reads both members: state 0 with value 0 shows "On", but state 0 with value
        // 50 shows "ERROR".
        double fanValue;
        double brownout;
        const char* texts[4]; // rows 1, 6, 7, 8
    };
    const Case cases[] = {
        {0, 1, 0, 0, 117, {"Open", "Heat", "On", "117"}},
        {1, 3, 1, 100, 117.4, {"Closed", "Auto", "Auto", "117"}},
        {-1, 255, -1, 50, 0, {"NULL", "NULL", "NULL", "0"}},
        {2, 4, 0, 50, 8, {"ERROR", "ERROR", "ERROR", "8"}},
    };
    // Points are overwritten between cases, not reset, so each case sets every member the four
    // boxes read.
    for (const Case& c : cases) {
        model().nvoCondOverflow()->setState(c.overflow);
        model().nvoHeatCoolAuto()->setValue(c.heatCoolAuto);
        model().nvoFanOnAuto()->setState(c.fanState);
        model().nvoFanOnAuto()->setValue(c.fanValue);
        model().nvoBrownout()->setValue(c.brownout);
        run(refreshInputOutputTab);
        const int rows[] = {1, 6, 7, 8};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(text("txtAnalogInput", rows[i]), c.texts[i])
                << "row " << rows[i] << ", case " << c.overflow;
    }
}

// States 4 and 5 show occupied_heat, 6 and 7 show occupied_cool (-2.25 shows as "-2.3"), and any
// other state shows "0.0". unoccupied_heat is set to 9 yet never appears, so no tested state reads
// it.
TEST_F(AnalogPanel, SetpointShiftFollowsTheUnitStateWithTheOccupiedMembers) {
    model().nvoSetptShift()->setoccupied_heat(1.5);
    model().nvoSetptShift()->setoccupied_cool(-2.25);
    model().nvoSetptShift()->setunoccupied_heat(9);
    const std::pair<std::uint8_t, const char*> cases[] = {{4, "1.5"}, {5, "1.5"}, {6, "-2.3"}, {7, "-2.3"},
                                                          {8, "0.0"}, {1, "0.0"}, {255, "0.0"}};
    for (const auto& [state, expected] : cases) {
        model().nvoKrnHPUnitStat()->setValue(state);
        run(refreshInputOutputTab);
        EXPECT_EQ(text("txtAnalogInput", 5), expected) << int(state);
    }
}

// A first refresh records the code box's text from the full model, so that text can be compared
// after the point is removed.
TEST_F(AnalogPanel, AMissingWaterPointShowsNullAndAMissingCodeKeepsItsBox) {
    run(refreshInputOutputTab);
    const std::string heatCoolAuto = text("txtAnalogInput", 6);
    model().setnvoEWT(nullptr);
    model().setnvoHeatCoolAuto(nullptr);
    run(refreshInputOutputTab);
    EXPECT_EQ(text("txtAnalogInput", 9), "NULL");
    // The code box is left as it was, unlike the water box, which is overwritten with "NULL".
    EXPECT_EQ(text("txtAnalogInput", 6), heatCoolAuto);
    EXPECT_EQ(logLines().size(), 2u); // the water test (then "NULL" is written) and the code
}

} // namespace
