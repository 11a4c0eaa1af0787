// The six occupancy setpoint boxes, on every element: clamp, pair rule with
// its differential and margin, write or refuse and read back.

#include "input_box_fixture.h"
#include "input_box_rows.h"
#include "main_window/control/setpoint_boxes.h"
#include "main_window/form/main_form.h"
#include "platform/runtime/conversions.h"

#include <gtest/gtest.h>

namespace {

using main_window::setpointFits;

class SetpointBoxes : public InputBoxTest {
  protected:
    // The constructor holds the values the boundary tables are computed from, so a test that
    // enters text without calling held() still checks against them.
    SetpointBoxes() { held(75, 70, 80, 68, 85, 60, 2, 5); }
    // The setpoints and differentials as the model holds them (never read
    // by the check): occupied, standby and unoccupied cool and heat.
    void held(double oc, double oh, double sc, double sh, double uc, double uh, double occDiff,
              double unoccDiff) {
        // Each call replaces all six setpoints and both differentials, so a case starts from known
        // partners whatever an earlier entry wrote.
        auto& s = *d.model().nciSetpoints();
        s.setoccupied_cool(oc), s.setoccupied_heat(oh), s.setstandby_cool(sc), s.setstandby_heat(sh);
        s.setunoccupied_cool(uc), s.setunoccupied_heat(uh);
        d.model().nciOccDiff()->setValue(occDiff);
        d.model().nciUnoccDiff()->setValue(unoccDiff);
    }
};

TEST(SetpointPairRules, EqualityAcceptsOnBothSides) {
    EXPECT_TRUE(setpointFits(true, 72.9, 70, 2));
    EXPECT_FALSE(setpointFits(true, 72.8, 70, 2));
    EXPECT_TRUE(setpointFits(false, 72.1, 75, 2));
    EXPECT_FALSE(setpointFits(false, 72.2, 75, 2));
    EXPECT_TRUE(main_window::differentialFits(75, 72, 2.1));
    EXPECT_FALSE(main_window::differentialFits(75, 72, 2.2));
}

using points::cp::SCPTsetPnts;

// One entry into one box: what is typed, whether the pair rule takes it, the setpoint member the
// box writes, and, for a refusal, the exact message.
struct SetpointCase {
    const char* box;
    const char* typed;
    bool accepted;
    double (SCPTsetPnts::*member)() const; // the member the box edits
    const char* refusal;                   // the whole message when refused
};

// Each cooling refusal names its heating partner and differential, while the heating ones say
// minus. The unoccupied heating message names nciOccDiff, matching the differential that side is
// checked with.
constexpr const char* kOccCoolRefusal =
    "nciSetpoints.occupied_cool cannot be less than nciSetpoints.occupied_heat plus\r\n"
    "nciOccDiff + 1. Please try again.";
constexpr const char* kStbyCoolRefusal =
    "nciSetpoints.standby_cool cannot be less than nciSetpoints.standby_heat plus\r\n"
    "nciOccDiff + 1. Please try again.";
constexpr const char* kUnoccCoolRefusal =
    "nciSetpoints.unoccupied_cool cannot be less than nciSetpoints.unoccupied_heat plus\r\n"
    "nciUnoccDiff + 1. Please try again.";
constexpr const char* kOccHeatRefusal =
    "nciSetpoints.occupied_heat cannot be greater than nciSetpoints.occupied_cool minus\r\n"
    "nciOccDiff - 1. Please try again.";
constexpr const char* kStbyHeatRefusal =
    "nciSetpoints.standby_heat cannot be greater than nciSetpoints.standby_cool minus\r\n"
    "nciOccDiff - 1. Please try again.";
constexpr const char* kUnoccHeatRefusal =
    "nciSetpoints.unoccupied_heat cannot be greater than nciSetpoints.unoccupied_cool minus\r\n"
    "nciOccDiff - 1. Please try again.";

TEST_F(SetpointBoxes, EachBoxHoldsItsPairToItsDifferentialOnEveryElement) {
    // Partners: occupied 75/70, standby 80/68, unoccupied 85/60; occupied
    // differential 2, unoccupied 5.
    const SetpointCase cases[] = {
        {"txtOccClgSpt", "72.9", true, &SCPTsetPnts::occupied_cool, nullptr},
        {"txtOccClgSpt", "72.8", false, &SCPTsetPnts::occupied_cool, kOccCoolRefusal},
        {"txtStbyClgSpt", "70.9", true, &SCPTsetPnts::standby_cool, nullptr},
        {"txtStbyClgSpt", "70.8", false, &SCPTsetPnts::standby_cool, kStbyCoolRefusal},
        {"txtUnOccClgSpt", "65.9", true, &SCPTsetPnts::unoccupied_cool, nullptr},
        {"txtUnOccClgSpt", "65.8", false, &SCPTsetPnts::unoccupied_cool, kUnoccCoolRefusal},
        {"txtOccHtgSpt", "72.1", true, &SCPTsetPnts::occupied_heat, nullptr},
        {"txtOccHtgSpt", "72.2", false, &SCPTsetPnts::occupied_heat, kOccHeatRefusal},
        {"txtStbyHtgSpt", "77.1", true, &SCPTsetPnts::standby_heat, nullptr},
        {"txtStbyHtgSpt", "77.2", false, &SCPTsetPnts::standby_heat, kStbyHeatRefusal},
        // The unoccupied heating side uses the occupied differential.
        {"txtUnOccHtgSpt", "82.1", true, &SCPTsetPnts::unoccupied_heat, nullptr},
        {"txtUnOccHtgSpt", "82.2", false, &SCPTsetPnts::unoccupied_heat, kUnoccHeatRefusal},
    };
    // index runs 1, 2, 0, 1, and so on. A box's accepted and refused entries therefore fall on two
    // different elements, and the twelve cases spread over all three.
    int index = 0;
    for (const auto& c : cases) {
        index = (index + 1) % 3;
        SCOPED_TRACE(std::string(c.box) + "(" + std::to_string(index) + ") typed " + c.typed);
        // The held values are reset before every entry, so an accepted write never becomes the
        // partner in the next case.
        held(75, 70, 80, 68, 85, 60, 2, 5);
        d.clearCalls();
        d.enter(c.box, index, c.typed);
        // The member is read after the entry through the pointer to member, so it shows what the
        // model holds whether the entry was taken or not.
        const double member = (d.model().nciSetpoints().get()->*c.member)();
        if (c.accepted) {
            EXPECT_TRUE(shownTexts().empty());
            // An accepted entry leaves the box with the typed text as typed, not reformatted, and
            // sends the whole setpoint structure in one put.
            EXPECT_EQ(d.text(c.box, index).Text(), c.typed);
            EXPECT_EQ(member, platform::runtime::toNumber(c.typed));
            EXPECT_EQ(d.puts(), std::vector<std::string>{"SCPTsetPnts"});
        } else {
            // A refused entry shows only its message and puts nothing, so the model's setpoints
            // stay unchanged.
            EXPECT_EQ(shownTexts(), std::vector<std::string>{c.refusal});
            EXPECT_TRUE(d.puts().empty());
            // Read back from the device and shown as plain number text.
            EXPECT_FALSE(d.model().nciSetpoints()->Changed());
            EXPECT_EQ(d.text(c.box, index).Text(), platform::runtime::numberToText(member));
        }
    }
}

TEST_F(SetpointBoxes, AcceptedValuesReachTheDeviceAndRefusalsShowItsValue) {
    // Occupied heat 70 with differential 2 makes 72.9 the lowest accepted cooling value, so 73 is
    // taken and 72.8 is refused.
    held(74, 70, 76, 71, 78, 70, 2, 4);
    d.enter("txtOccClgSpt", 2, "73");
    // On acceptance the box is rewritten with one decimal, and the device text carries two
    // decimals, with the occupied cooling value first.
    EXPECT_EQ(d.text("txtOccClgSpt", 2).Text(), "73.0");
    EXPECT_TRUE(d.deviceValue("nciSetpoints").starts_with("73.00,")) << d.deviceValue("nciSetpoints");
    d.enter("txtOccClgSpt", 2, "72.8");
    // The refusal reads 73 back and shows it as plain number text with no decimal, unlike the
    // accepted form.
    EXPECT_EQ(d.text("txtOccClgSpt", 2).Text(), "73");
}

TEST_F(SetpointBoxes, OutOfRangeValuesAreClampedBeforeTheRule) {
    // Partners of 95 and 50 with differential 1 leave room for any clamped value, so only the
    // range message appears; in Fahrenheit the range is 50 to 95.
    held(95, 50, 95, 50, 95, 50, 1, 1);
    d.enter("txtOccHtgSpt", 1, "40");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooLow("50")});
    EXPECT_EQ(d.text("txtOccHtgSpt", 1).Text(), "50.0");
    d.enter("txtOccClgSpt", 0, "100");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooHigh("95")});
    EXPECT_EQ(d.text("txtOccClgSpt", 0).Text(), "95.0");
    // A typed 1e999 is reported as above 95, not as unreadable text.
    d.enter("txtStbyClgSpt", 2, "1e999");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooHigh("95")});
}

TEST_F(SetpointBoxes, InCelsiusTheRangeIs10To35) {
    useCelsius();
    // The held partners 30 and 12 keep the clamped 10 and 35 inside the pair rule.
    held(30, 12, 30, 12, 30, 12, 1, 1);
    d.enter("txtOccHtgSpt", 2, "5");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooLow("10")});
    d.enter("txtOccClgSpt", 2, "40");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooHigh("35")});
    EXPECT_EQ(d.text("txtOccClgSpt", 2).Text(), "35.0");
}

TEST_F(SetpointBoxes, NullAndThePlaceholderWriteNothing) {
    // Both entries go into every element of every setpoint box. Neither puts a value or shows a
    // message, and each box ends showing the placeholder.
    for (const auto& row : input_box_rows::kSetpoints)
        for (int i = 0; i < input_box_rows::kSetpointElements; ++i) {
            d.enter(row.box, i, "NULL");
            d.enter(row.box, i, "---");
            EXPECT_EQ(d.text(row.box, i).Text(), "---");
        }
    EXPECT_TRUE(d.puts().empty());
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(SetpointBoxes, OccupiedHeatingTracesEachValidationInTwoLines) {
    held(75, 70, 80, 68, 85, 60, 2, 5);
    const auto before = d.log().size();
    // Each validation logs the raw text, then the rounded text with the occupied cooling partner,
    // the heating value the model holds and the occupied differential.
    d.enter("txtOccHtgSpt", 2, "72.05"); // to 72.0, halves to even, and accepted
    d.enter("txtOccHtgSpt", 0, "74");
    const auto log = d.log();
    ASSERT_EQ(log.size(), before + 4);
    EXPECT_EQ(log[before], "txtOccHtgSpt_Validate(2).Text = 72.05");
    EXPECT_EQ(log[before + 1], "txtOccHtgSpt_Validate(2).Text = 72.0 occ_cool=75 ht=70 occdiff=2");
    EXPECT_EQ(log[before + 2], "txtOccHtgSpt_Validate(0).Text = 74");
    // ht=72 is the value the first entry stored on element 2, so the check on element 0 compares
    // against the same model setpoints.
    EXPECT_EQ(log[before + 3], "txtOccHtgSpt_Validate(0).Text = 74.0 occ_cool=75 ht=72 occdiff=2");
}

TEST_F(SetpointBoxes, APollWhileTheRefusalIsOpenLeavesTheBoxBusyAndTheDeviceValueShowsAfter) {
    d.window.tabData.setTab(main_window::form::kTabStatus);
    std::vector<std::string> tags;
    // The callback runs while the refusal message is open, before the message is dismissed with
    // OK.
    boxes->answer({platform::ui::MsgBoxResult::OK, 5000, [&] {
                       tags.push_back(d.text("txtOccClgSpt", 1).Tag());
                       d.window.RefreshMainForm(main_window::form::kTabStatus);
                       // The setpoint boxes are rewritten, busy or not.
                       EXPECT_EQ(d.text("txtOccClgSpt", 1).Text(), "74.0");
                   }});
    d.enter("txtOccClgSpt", 1, "72.8");
    // While the message is open the box is tagged Busy. After it closes, the tag is cleared and
    // the box shows a different text from the one the refresh wrote.
    EXPECT_EQ(tags, std::vector<std::string>{"Busy"});
    EXPECT_EQ(d.text("txtOccClgSpt", 1).Text(), "73.99");
    EXPECT_EQ(d.text("txtOccClgSpt", 1).Tag(), "");
}

} // namespace
