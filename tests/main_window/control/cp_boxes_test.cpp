// txtCP(1..27): normalise, clamp with LimitValue's messages, round, store,
// check the two differentials against the setpoints, write; on the demo
// device, read back through the object server.

#include "input_box_fixture.h"
#include "main_window/control/cp_boxes.h"
#include "main_window/form/main_form.h"
#include "platform/runtime/conversions.h"

#include <gtest/gtest.h>

namespace {

using main_window::findCpRow;

// The device keeps temperatures in tenths or hundredths of a degree Celsius,
// so a value reads back within a step of what was written.
constexpr double kStep = 0.1;

struct RowCase {
    int index;
    const char* typed;
    const char* shown; // the box afterwards (null: not checked)
    std::vector<std::string> messages;
    const char* member;
    double written; // the device's value afterwards
};

using CpBoxes = InputBoxTest;

TEST_F(CpBoxes, EachRowIsNormalisedClampedRoundedAndWrittenInFahrenheit) {
    const RowCase cases[] = {
        {1, "150", "150.0", {tooHigh("120")}, "nciLowPresAlmDly", 120.0},
        {1, "-5", "-5.0", {tooLow("0")}, "nciLowPresAlmDly", 0.0},
        {1, "45.25", "45.3", {}, "nciLowPresAlmDly", 45.3},
        {2, "300.4", "300", {}, "nciMinCompOnTmr", 300.0},
        {5, "1200", "1200", {}, "nciIntStgOffTmr", 1200.0},
        {6, "", "0", {tooLow("25")}, "nciBrownoutRef", 25},
        {6, "8573", "8573", {}, "nciBrownoutRef", 8573},
        {11, "abc", "abc", {tooLow("2")}, "nciLowTmpProtDif", 2.00},
        {13, "39.96", "40.0", {}, "nciLowEwtSptWtr", 40.00},
        {17, "0.5", "0.5", {tooLow("1")}, "nciStg2SptDiff", 1.00},
        {22, "158", "158.0", {}, "nciHydroHtgOnSpt", 158.00},
        {22, "200 F", "200 F", {tooHigh("158")}, "nciHydroHtgOnSpt", 158.00},
        {23, "12.46", "13", {}, "nviFanHours", 13},
        {23, "12.44", "12", {}, "nviFanHours", 12},
        {24, "70000", "70000", {tooHigh("65535")}, "nviComp1Hours", 65535},
        {27, "-3", "-3", {tooLow("0")}, "nviComp2Starts", 0},
        // An exponent beyond a double's range reads as the largest number.
        {25, "1e999", nullptr, {tooHigh("65535")}, "nviComp1Starts", 65535},
        {12, "-1E400", "-1E400", {tooLow("15")}, "nciLowEwtSptGly", 15.00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " typed \"" + c.typed + "\"");
        d.enter("txtCP", c.index, c.typed);
        if (c.shown) {
            EXPECT_EQ(d.text("txtCP", c.index).Text(), c.shown);
        }
        EXPECT_EQ(shownTexts(), c.messages);
        EXPECT_NEAR(d.deviceNumber(c.member), c.written, kStep);
    }
}

// Every box with an in-range value of its own: each is one write, and
// afterwards every point holds the value typed into its own box, so a box
// that wrote another row's point would leave two points wrong.
TEST_F(CpBoxes, EachBoxWritesItsOwnPointOnly) {
    // Setpoints wide enough for both differentials' pair checks.
    auto& s = *d.model().nciSetpoints();
    s.setoccupied_cool(80), s.setoccupied_heat(65), s.setstandby_cool(85), s.setstandby_heat(60);
    s.setunoccupied_cool(90), s.setunoccupied_heat(55);
    struct Row {
        int index;
        const char* member;
        double value;
    };
    const Row rows[] = {
        {1, "nciLowPresAlmDly", 101},  {2, "nciMinCompOnTmr", 102},  {3, "nciMinCompOffTmr", 103},
        {4, "nciIntStgOnTmr", 104},    {5, "nciIntStgOffTmr", 105},  {6, "nciBrownoutRef", 106},
        {7, "nciOccDiff", 1.7},        {8, "nciUnoccDiff", 2.8},     {9, "nciLowTempProtGL", 19},
        {10, "nciLowTempProt", 20},    {11, "nciLowTmpProtDif", 11}, {12, "nciLowEwtSptGly", 32},
        {13, "nciLowEwtSptWtr", 43},   {14, "nciLowLwtDiff", 14},    {15, "nciSptAdjMax", 85},
        {16, "nciSptAdjMin", 56},      {17, "nciStg2SptDiff", 4.7},  {18, "nciStg3SptDiff", 8},
        {19, "nciStg4SptDiff", 9},     {20, "nciHydronicDiff", 6},   {21, "nciHydroClgOnSpt", 61},
        {22, "nciHydroHtgOnSpt", 122}, {23, "nviFanHours", 123},     {24, "nviComp1Hours", 124},
        {25, "nviComp1Starts", 125},   {26, "nviComp2Hours", 126},   {27, "nviComp2Starts", 127},
    };
    for (const Row& row : rows) {
        d.clearCalls();
        d.enter("txtCP", row.index, platform::runtime::numberToText(row.value));
        EXPECT_EQ(d.puts().size(), 1u) << "txtCP(" << row.index << ")";
    }
    EXPECT_TRUE(shownTexts().empty());
    for (const Row& row : rows)
        EXPECT_NEAR(d.deviceNumber(row.member), row.value, kStep)
            << "txtCP(" << row.index << ") " << row.member;
}

TEST_F(CpBoxes, CelsiusLimitsAreConvertedAndNamedInFull) {
    useCelsius();
    // Wide setpoints, so the differential's pair check lets it through.
    auto& s = *d.model().nciSetpoints();
    s.setoccupied_cool(30), s.setoccupied_heat(20), s.setstandby_cool(30), s.setstandby_heat(20);

    d.enter("txtCP", 9, "-20");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooLow("-17.7777777777778")});
    EXPECT_DOUBLE_EQ(d.model().nciLowTempProtGL()->Value(), -17.8);
    EXPECT_NEAR(d.deviceNumber("nciLowTempProtGL"), -17.8, kStep);

    d.enter("txtCP", 7, "3");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooHigh("2.77777777777778")});
    EXPECT_NEAR(d.deviceNumber("nciOccDiff"), 2.8, kStep);
}

// The space temperature turns Celsius; the six rows whose points keep the
// unit they were read in stay in Fahrenheit, limits and all: each value is
// one that the Celsius limits would have judged otherwise.
TEST_F(CpBoxes, RowsThatKeepTheirOwnUnitAreClampedInIt) {
    useCelsius();
    ASSERT_FALSE(d.model().nciSptAdjMax()->SI());
    const RowCase cases[] = {
        {14, "20", "20.0", {tooHigh("15")}, "nciLowLwtDiff", 15.0},
        {14, "9", "9.0", {}, "nciLowLwtDiff", 9.0},
        {15, "60", "60.0", {}, "nciSptAdjMax", 60.0},
        {15, "100", "100.0", {tooHigh("95")}, "nciSptAdjMax", 95.0},
        {16, "50", "50.0", {tooLow("55")}, "nciSptAdjMin", 55.0},
        {16, "70", "70.0", {}, "nciSptAdjMin", 70.0},
        {18, "12", "12.0", {tooHigh("10")}, "nciStg3SptDiff", 10.0},
        {18, "8", "8.0", {}, "nciStg3SptDiff", 8.0},
        {19, "0.5", "0.5", {tooLow("1")}, "nciStg4SptDiff", 1.0},
        {19, "7", "7.0", {}, "nciStg4SptDiff", 7.0},
        {20, "1", "1.0", {tooLow("2")}, "nciHydronicDiff", 2.0},
        {20, "9", "9.0", {}, "nciHydronicDiff", 9.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " typed \"" + c.typed + "\"");
        d.enter("txtCP", c.index, c.typed);
        EXPECT_EQ(d.text("txtCP", c.index).Text(), c.shown);
        EXPECT_EQ(shownTexts(), c.messages);
        EXPECT_NEAR(d.deviceNumber(c.member), c.written, kStep);
    }
}

// Every row's own range, in Fahrenheit: far below it the message names its
// minimum, far above it its maximum. The setpoints leave room for both
// differentials.
TEST_F(CpBoxes, EveryRowHoldsItsOwnRange) {
    auto& s = *d.model().nciSetpoints();
    s.setoccupied_cool(80), s.setoccupied_heat(65), s.setstandby_cool(85), s.setstandby_heat(60);
    s.setunoccupied_cool(90), s.setunoccupied_heat(55);
    struct Row {
        int index;
        const char* minimum;
        const char* maximum;
    };
    const Row rows[] = {
        {1, "0", "120"},    {2, "0", "1200"},   {3, "0", "1200"},   {4, "0", "1200"},   {5, "0", "1200"},
        {6, "25", "8573"},  {7, "1", "5"},      {8, "2", "10"},     {9, "0", "50"},     {10, "0", "50"},
        {11, "2", "15"},    {12, "15", "40"},   {13, "40", "65"},   {14, "2", "15"},    {15, "55", "95"},
        {16, "55", "95"},   {17, "1", "5"},     {18, "1", "10"},    {19, "1", "10"},    {20, "2", "10"},
        {21, "50", "70"},   {22, "70", "158"},  {23, "0", "65535"}, {24, "0", "65535"}, {25, "0", "65535"},
        {26, "0", "65535"}, {27, "0", "65535"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("txtCP(" + std::to_string(row.index) + ")");
        d.enter("txtCP", row.index, "-100000");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{tooLow(row.minimum)});
        d.enter("txtCP", row.index, "100000");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{tooHigh(row.maximum)});
    }
}

// The temperature rows whose limits follow the space temperature take its
// unit even where their point still holds the other: the space temperature
// turns Celsius alone, and each row's minimum is converted as an absolute
// temperature ((F - 32) / 1.8) or as a difference (F / 1.8).
TEST_F(CpBoxes, RowsThatFollowTheSpaceTemperatureTakeItsUnit) {
    d.model().nvoSpaceTemp()->setSI(true);
    ASSERT_FALSE(d.model().nciLowTempProtGL()->SI());
    const std::pair<int, const char*> rows[] = {
        {7, "0.555555555555556"},  {8, "1.11111111111111"},   {9, "-17.7777777777778"},
        {10, "-17.7777777777778"}, {11, "1.11111111111111"},  {12, "-9.44444444444444"},
        {13, "4.44444444444444"},  {17, "0.555555555555556"}, {21, "10"},
        {22, "21.1111111111111"},
    };
    for (const auto& [index, minimum] : rows) {
        SCOPED_TRACE("txtCP(" + std::to_string(index) + ")");
        d.enter("txtCP", index, "-100");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{tooLow(minimum)});
    }
}

TEST_F(CpBoxes, ALimitItselfPassesWithoutAMessage) {
    for (const auto& [index, text] : {std::pair{1, "120"}, {1, "0"}, {6, "25"}, {22, "70"}, {26, "65535"}}) {
        d.enter("txtCP", index, text);
        EXPECT_TRUE(shownTexts().empty()) << index << " " << text;
    }
}

TEST_F(CpBoxes, OnlyATypedTextIsWrittenAndAnOutOfRangeOneIsClamped) {
    // Typed over with the text it showed: the user's value all the same.
    d.enter("txtCP", 2, "600");
    d.clearCalls();
    d.enter("txtCP", 2, d.text("txtCP", 2).Text());
    EXPECT_EQ(d.puts(), std::vector<std::string>{"UCPTminCompOnTmr"});

    // A device value beyond the row's range, as a refresh shows it: passing
    // through leaves the device alone; typing it is clamped.
    d.clearCalls();
    d.text("txtCP", 1).setText("150.0");
    d.pass("txtCP", 1);
    EXPECT_TRUE(d.puts().empty());
    EXPECT_TRUE(shownTexts().empty());
    d.enter("txtCP", 1, "150.0");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooHigh("120")});
    EXPECT_NEAR(d.deviceNumber("nciLowPresAlmDly"), 120.0, kStep);
}

TEST_F(CpBoxes, TheUnfilledPlaceholderWritesNothingAndShowsNothing) {
    for (int index : {1, 6, 7, 23}) {
        d.enter("txtCP", index, "---");
        EXPECT_EQ(d.text("txtCP", index).Text(), "---");
    }
    EXPECT_TRUE(d.puts().empty());
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(CpBoxes, BusyWhileTheBoxHasTheFocus) {
    d.type("txtCP", 12, "30");
    EXPECT_EQ(d.text("txtCP", 12).Tag(), "Busy");
    EXPECT_EQ(d.text("txtCP", 13).Tag(), "");
    d.leave();
    EXPECT_EQ(d.text("txtCP", 12).Tag(), "");
}

class CpPairChecks : public InputBoxTest {
  protected:
    CpPairChecks() {
        // As the setpoint boxes or the last read left them; never read here.
        auto& s = *d.model().nciSetpoints();
        s.setoccupied_cool(75), s.setoccupied_heat(72), s.setstandby_cool(78), s.setstandby_heat(68);
        s.setunoccupied_cool(80), s.setunoccupied_heat(70);
    }
    const std::string occupiedRefusal =
        "nciOccDiff cannot be greater than the difference between occupied heating and\r\n"
        "cooling setpoints or standby heating and cooling setpoints. Please try again.";
    const std::string unoccupiedRefusal =
        "nciUnoccDiff cannot be greater than the difference between unoccupied heating and\r\n"
        "cooling setpoints. Please try again.";
};

TEST_F(CpPairChecks, OccupiedDifferentialPassesUpToTheNarrowerPairLessTheMargin) {
    d.enter("txtCP", 7, "2.1"); // 75 - 72 - 0.9, exactly
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_NEAR(d.deviceNumber("nciOccDiff"), 2.10, kStep);
    d.enter("txtCP", 7, "2");
    EXPECT_NEAR(d.deviceNumber("nciOccDiff"), 2.00, kStep);

    d.clearCalls();
    d.enter("txtCP", 7, "2.5");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{occupiedRefusal});
    EXPECT_TRUE(d.puts().empty());
    // The device's value is read back into the point and shown as plain text.
    EXPECT_NEAR(d.model().nciOccDiff()->Value(), 2, kStep);
    EXPECT_FALSE(d.model().nciOccDiff()->Changed());
    EXPECT_EQ(d.text("txtCP", 7).Text(), platform::runtime::numberToText(d.model().nciOccDiff()->Value()));

    d.model().nciSetpoints()->setstandby_cool(70.5); // standby now narrower: 70.5 - 68 - 0.9 = 1.6
    d.enter("txtCP", 7, "2");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{occupiedRefusal});
}

TEST_F(CpPairChecks, UnoccupiedDifferentialLooksAtTheUnoccupiedPairOnly) {
    auto& s = *d.model().nciSetpoints();
    s.setoccupied_cool(72), s.setstandby_cool(68);
    d.enter("txtCP", 8, "9.1");
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_NEAR(d.deviceNumber("nciUnoccDiff"), 9.10, kStep);
    d.enter("txtCP", 8, "9.2");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{unoccupiedRefusal});
    EXPECT_NEAR(d.deviceNumber("nciUnoccDiff"), 9.10, kStep);
    EXPECT_EQ(d.text("txtCP", 8).Text(), platform::runtime::numberToText(d.model().nciUnoccDiff()->Value()));
}

TEST_F(CpPairChecks, ACheckThatFailsRefusesTheValueInsteadOfWritingItUnchecked) {
    d.model().setnciSetpoints(nullptr);
    d.enter("txtCP", 7, "1.5");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{occupiedRefusal});
    EXPECT_NEAR(d.deviceNumber("nciOccDiff"), 1.01, kStep);
    EXPECT_EQ(d.text("txtCP", 7).Text(), "1.01");
    EXPECT_EQ(d.log().back(), "txtCP.Validate-Object variable or With block variable not setLine 0");
}

TEST_F(CpBoxes, AnErrorInAStepIsLoggedAndTheCheckGoesOn) {
    // The space temperature's unit cannot be read: the clamp fails, the point
    // keeps its value and is not marked, so nothing is sent.
    d.demo.server()->faults().raise("NetworkVariable.FormatName", "nvoSpaceTemp", -2147203304, "LNS fault",
                                    platform::lns::Times::Always);
    d.enter("txtCP", 9, "20");
    EXPECT_EQ(d.log().back(), "txtCP.Validate-LNS faultLine 0");
    EXPECT_NEAR(d.deviceNumber("nciLowTempProtGL"), 15.08, kStep);
}

TEST_F(CpBoxes, APollWhileAMessageIsOpenLeavesTheBusyBoxAndWritesAfterItCloses) {
    d.window.tabData.setTab(main_window::form::kTabDeviceSetup);
    std::vector<std::string> tags;
    d.text("txtCP", 2).editText("typed before");
    boxes->answer({platform::ui::MsgBoxResult::OK, 5000, [&] {
                       tags.push_back(d.text("txtCP", 1).Tag());
                       d.window.RefreshMainForm(main_window::form::kTabDeviceSetup);
                       // The refresh fills the other boxes and leaves the busy one.
                       EXPECT_EQ(d.text("txtCP", 1).Text(), "150.0");
                       EXPECT_EQ(d.text("txtCP", 2).Text(),
                                 platform::runtime::formatNumber(d.model().nciMinCompOnTmr()->Value(), "#0"));
                       EXPECT_NEAR(d.deviceNumber("nciLowPresAlmDly"), 30.0, kStep); // not yet written
                   }});
    d.enter("txtCP", 1, "150");
    EXPECT_EQ(tags, std::vector<std::string>{"Busy"});
    EXPECT_EQ(d.text("txtCP", 1).Text(), "150.0");
    EXPECT_NEAR(d.deviceNumber("nciLowPresAlmDly"), 120.0, kStep);
}

TEST(CpRows, TableAndNormalisedTexts) {
    ASSERT_EQ(main_window::cpRows().size(), 27u);
    for (int i = 1; i <= 27; ++i)
        EXPECT_EQ(findCpRow(i)->index, i);
    EXPECT_EQ(findCpRow(0), nullptr);
    EXPECT_EQ(findCpRow(28), nullptr);
    struct Case {
        int index;
        const char* text;
        const char* normalised;
    };
    for (const auto& c :
         {Case{1, "72", "72.0"}, Case{1, "72.46", "72.5"}, Case{1, "0.25", "0.3"}, Case{1, " 7 ", "7.0"},
          Case{1, "7x", "7x"}, Case{2, "0.5", "1"}, Case{2, "", ""}, Case{6, "12.45", "12"},
          Case{6, "12.46", "13"}, Case{6, "", "0"}, Case{23, "2.5", "3"}, Case{23, "3.5x", "4"}})
        EXPECT_EQ(main_window::normaliseCpText(*findCpRow(c.index), c.text), c.normalised)
            << c.index << " " << c.text;
    EXPECT_EQ(main_window::storedCpValue(*findCpRow(7), -17.77777777), -17.8);
    EXPECT_EQ(main_window::storedCpValue(*findCpRow(6), 24.5), 25);
}

} // namespace
