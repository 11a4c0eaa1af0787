// The setpoint graph drawn on the form: shown under room-sensor control with
// its marks, captions and label placement in both units, hidden under
// thermostat control without touching anything else, and far-off or
// non-finite marks kept in the model but drawn just outside the picture.

#include "general_tab_fixture.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"

#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using platform::ui::Label;
using platform::ui::Line;
using platform::ui::Shape;

class SetpointGraphTest : public GeneralTabTest {
  protected:
    // Remote setpoint 72.5 (22.5 C), occupied pair 75/70 (24/21 C), the
    // occupied differential 2 (1 C), room-sensor control.
    void remoteOccupied(bool si) {
        model().nvoSpaceTemp()->setSI(si);
        model().nvoBinaryIn()->setBit5(true);
        model().nciLocSptEnable()->setValue(0);
        model().nvoEffectOccup()->setValue(0);
        model().nviSetPoint()->setValue(si ? 22.5 : 72.5);
        model().nviSetptOffset()->setValue(0);
        model().nciSetpoints()->setoccupied_cool(si ? 24 : 75);
        model().nciSetpoints()->setoccupied_heat(si ? 21 : 70);
        model().nciOccDiff()->setValue(si ? 1 : 2);
        model().nvoSpaceTemp()->setValue(si ? 23 : 73);
    }

    Label& mark(int i) { return ctl<Label>("lblnvoSP", i); }
    Line& line(int i) { return ctl<Line>("lnSetpoint", i); }

    float scaleY(double t, int min, int max) { return 4030 - (3700.0 / (max - min)) * (t - min); }
};

TEST_F(SetpointGraphTest, USUnits) {
    remoteOccupied(false);
    fillGeneralTab();
    EXPECT_TRUE(ctl("picSetpointGraph").Visible());
    EXPECT_EQ(text("lblMax"), "95 deg F");
    EXPECT_EQ(text("lblMin"), "50 deg F");
    EXPECT_FLOAT_EQ(ctl<Shape>("shpSetPoint").Top(), 2112.5f);
    EXPECT_FLOAT_EQ(mark(4).Top(), 2102.5f);
    const double values[] = {75, 73, 72, 70, 73}; // cool, cool off, heat off, heat, space
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(line(i).Y1(), scaleY(values[i], 50, 95), 0.01) << i;
        EXPECT_EQ(line(i).Y2(), line(i).Y1()) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(mark(i).Top(), line(i).Y1() - 100) << i;
    EXPECT_EQ(text("lblnvoSP", 0), "Eff.Cool_SP  75.0");
    EXPECT_EQ(text("lblnvoSP", 1), "73.0 Cool_Off");
    EXPECT_EQ(text("lblnvoSP", 2), "72.0 Heat_Off");
    EXPECT_EQ(text("lblnvoSP", 3), "Eff.Heat_SP  70.0");
    EXPECT_EQ(text("lblnvoSP", 4), "Ref SP 72.5");
    // Off points one degree apart: side by side. Reference 2.5 below the
    // cooling setpoint: right edges aligned. Right-aligned labels keep their
    // right edge as their text grows.
    EXPECT_FLOAT_EQ(mark(2).Left(), mark(1).Left() + mark(1).Width() + 100);
    EXPECT_FLOAT_EQ(mark(4).Left() + mark(4).Width(), mark(0).Left() + mark(0).Width());
    EXPECT_FLOAT_EQ(mark(0).Left() + mark(0).Width(), 2055);
    EXPECT_FLOAT_EQ(mark(3).Left() + mark(3).Width(), 2055);
    EXPECT_FLOAT_EQ(mark(1).Left(), 2505);
}

TEST_F(SetpointGraphTest, SIUnitsAndTheWorkedOverlapCases) {
    remoteOccupied(true);
    fillGeneralTab();
    EXPECT_EQ(text("lblMax"), "35 deg C");
    EXPECT_EQ(text("lblMin"), "10 deg C");
    EXPECT_FLOAT_EQ(ctl<Shape>("shpSetPoint").Top(), 2112.5f);
    EXPECT_EQ(text("lblnvoSP", 4), "Ref SP 22.5");
    EXPECT_NEAR(line(0).Y1(), scaleY(24, 10, 35), 0.01);

    // 1.5 C between the off points: one under the other. The reference 1 C
    // under the cooling setpoint: left of the cooling label, 70 apart.
    model().nciSetpoints()->setoccupied_cool(24.5);
    model().nciSetpoints()->setoccupied_heat(20.5);
    model().nciOccDiff()->setValue(1.25);
    model().nviSetPoint()->setValue(22.5);
    fillGeneralTab(); // cool 24.5, heat 20.5: off points 23.25 and 21.75
    EXPECT_FLOAT_EQ(mark(2).Left(), mark(1).Left());
    EXPECT_FLOAT_EQ(mark(4).Left() + mark(4).Width(), mark(0).Left() + mark(0).Width());
    model().nciSetpoints()->setoccupied_cool(23.5);
    model().nciSetpoints()->setoccupied_heat(21.5);
    model().nciOccDiff()->setValue(0.5);
    fillGeneralTab(); // reference 22.5 is 1 C under the cooling setpoint 23.5
    EXPECT_FLOAT_EQ(mark(4).Left(), mark(0).Left() - mark(4).Width() - 70);
    EXPECT_FLOAT_EQ(mark(2).Left(), mark(1).Left() + mark(1).Width() + 100);
}

// Local short-range adjustment, where every mark comes from the occupancy's
// own pair of nciSetpoints shifted by its own members of nvoSetptShift: each
// member holds a value no other holds, so a member read for another shows.
TEST_F(SetpointGraphTest, EachOccupancyDrawsFromItsOwnSetpointsAndShifts) {
    model().nvoSpaceTemp()->setSI(false);
    model().nvoBinaryIn()->setBit5(true);
    model().nvoBinaryIn()->setBit4(false);
    model().nciLocSptEnable()->setValue(1);
    auto& s = *model().nciSetpoints();
    s.setoccupied_cool(76), s.setunoccupied_cool(84), s.setstandby_cool(79);
    s.setoccupied_heat(69), s.setunoccupied_heat(61), s.setstandby_heat(66);
    auto& shift = *model().nvoSetptShift();
    shift.setoccupied_cool(1.5), shift.setunoccupied_cool(2.5), shift.setstandby_cool(0.5);
    shift.setoccupied_heat(-1.5), shift.setunoccupied_heat(-2.5), shift.setstandby_heat(-0.5);
    model().nciOccDiff()->setValue(2);
    model().nciUnoccDiff()->setValue(3);

    struct {
        std::uint8_t occupancy;
        const char *effCool, *coolOff, *heatOff, *effHeat, *ref;
    } cases[] = {
        // 76 + 1.5 and 69 - 1.5; deadband 7; differential 2.
        {0, "Eff.Cool_SP  77.5", "75.5 Cool_Off", "69.5 Heat_Off", "Eff.Heat_SP  67.5", "Ref SP 74.0"},
        // The unoccupied pair unshifted; deadband 23; differential 3.
        {1, "Eff.Cool_SP  84.0", "81.0 Cool_Off", "64.0 Heat_Off", "Eff.Heat_SP  61.0", "Ref SP 72.5"},
        // 79 + 0.5 and 66 - 0.5; deadband 13; differential 2.
        {3, "Eff.Cool_SP  79.5", "77.5 Cool_Off", "67.5 Heat_Off", "Eff.Heat_SP  65.5", "Ref SP 73.0"},
        // Bypass falls back to occupied.
        {2, "Eff.Cool_SP  77.5", "75.5 Cool_Off", "69.5 Heat_Off", "Eff.Heat_SP  67.5", "Ref SP 74.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.occupancy));
        model().nvoEffectOccup()->setValue(c.occupancy);
        fillGeneralTab();
        EXPECT_EQ(text("lblnvoSP", 0), c.effCool);
        EXPECT_EQ(text("lblnvoSP", 1), c.coolOff);
        EXPECT_EQ(text("lblnvoSP", 2), c.heatOff);
        EXPECT_EQ(text("lblnvoSP", 3), c.effHeat);
        EXPECT_EQ(text("lblnvoSP", 4), c.ref);
    }
}

// The General tab's refresh reads both differentials from the device before
// it draws: values another writer set since the last read move the off
// points, each occupancy by its own differential. Remote setpoint 73 with
// the demo's pairs, occupied 74/72 and unoccupied 78/70.
TEST_F(SetpointGraphTest, TheRefreshReadsTheDifferentialsItDrawsWith) {
    setRaw("nvoBinaryIn", {164, 0, 0, 0, 0, 0, 0, 0}); // room-sensor control
    d.writeAsAnotherWriter("nciLocSptEnable", "BOOL_FALSE");
    d.writeAsAnotherWriter("nviSetPoint", "73.00");
    d.writeAsAnotherWriter("nviSetptOffset", "0.00");
    d.writeAsAnotherWriter("nciOccDiff", "3.00");
    d.writeAsAnotherWriter("nciUnoccDiff", "6.00");
    const struct {
        const char* occupancy;
        const char *coolOff, *heatOff;
    } cases[] = {
        {"OC_OCCUPIED", "71.0 Cool_Off", "75.0 Heat_Off"},
        {"OC_UNOCCUPIED", "72.0 Cool_Off", "76.0 Heat_Off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.occupancy);
        d.writeAsAnotherWriter("nvoEffectOccup", c.occupancy);
        window.RefreshMainForm(main_window::form::kTabGeneral);
        EXPECT_EQ(text("lblnvoSP", 1), c.coolOff);
        EXPECT_EQ(text("lblnvoSP", 2), c.heatOff);
    }
}

// Every property the graph's drawing could change, for each of its controls.
std::vector<std::string> snapshot(main_window::FMain& window) {
    std::vector<std::string> out;
    for (const auto& c : window.controls()) {
        if (!c->Container() || c->Container()->Name() != "picSetpointGraph")
            continue;
        std::string s = c->Name() + "(" + std::to_string(c->Index()) + ")";
        s += " " + std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "," +
             std::to_string(c->Width()) + "," + std::to_string(c->Height()) +
             (c->Visible() ? " shown" : " hidden");
        if (auto* l = dynamic_cast<Label*>(c.get()))
            s += " " + l->Caption();
        out.push_back(s);
    }
    return out;
}

TEST_F(SetpointGraphTest, UnderThermostatControlTheGraphIsHiddenAndNothingElseOfItChanges) {
    remoteOccupied(true);
    fillGeneralTab();
    const auto before = snapshot(window);
    remoteOccupied(false);
    model().nvoBinaryIn()->setBit5(false);
    fillGeneralTab();
    EXPECT_FALSE(ctl("picSetpointGraph").Visible());
    EXPECT_EQ(snapshot(window), before);
    // The rest of the tab is still filled.
    EXPECT_EQ(text("txtnvoHeatCoolAuto", 2), "Auto");
}

TEST_F(SetpointGraphTest, FarOffAndNonFiniteMarksStayInTheModelAndAreDrawnOutsideThePicture) {
    platform::ui::qt::QtFrontEnd::ensureApplication();
    platform::ui::qt::QtFrontEnd frontEnd;
    remoteOccupied(false);
    auto& picture = ctl("picSetpointGraph");
    const QWidget* pictureWidget = frontEnd.widgetOf(picture);
    ASSERT_NE(pictureWidget, nullptr);

    for (double space :
         {621.8, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        model().nvoSpaceTemp()->setValue(space);
        fillGeneralTab();
        const float y = line(4).Y1();
        if (space == 621.8) {
            EXPECT_LT(y, -40000); // kept as computed
        }
        const QWidget* drawn = frontEnd.widgetOf(line(4));
        ASSERT_NE(drawn, nullptr);
        EXPECT_FALSE(drawn->geometry().intersects(pictureWidget->rect())) << space;
        EXPECT_GT(drawn->geometry().bottom(), -2 * pictureWidget->height()) << space;
    }
    // The other marks are drawn as usual.
    EXPECT_TRUE(frontEnd.widgetOf(line(0))->geometry().intersects(pictureWidget->rect()));
}

TEST_F(SetpointGraphTest, RendersWithTheGraphShown) {
    platform::ui::qt::QtFrontEnd::ensureApplication();
    platform::ui::qt::QtFrontEnd frontEnd;
    setRaw("nvoBinaryIn", {164, 0, 0, 0, 0, 0, 0, 0}); // room-sensor control
    window.lstLog().Clear();
    window.RefreshMainForm(main_window::form::kTabGeneral);
    EXPECT_TRUE(ctl("picSetpointGraph").Visible());
    EXPECT_EQ(text("lblnvoSP", 4), "Ref SP 73.0");
    for (const auto& line : window.lstLog().items())
        EXPECT_NE(line.rfind("Error - ", 0), 0u) << line;
    const char* dir = std::getenv("WSHP_SCREENSHOT_DIR");
    const auto path = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
                      "general-demo.png";
    EXPECT_TRUE(platform::ui::qt::renderTabToPng(frontEnd, window, window.tabData,
                                                 main_window::form::kTabGeneral, path.string()));
}

} // namespace
