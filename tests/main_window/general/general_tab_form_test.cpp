// The General tab's design: the command boxes with their lists, the input
// and display boxes with their colours, design texts and tooltips, on the
// General tab of tabData.

#include "main_window/form/main_form.h"
#include "tests/support/shell/main_window_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;
using Items = std::vector<std::string>;

// Runs on the designed main window before any refresh, so every box still holds its design values.
class GeneralTabForm : public MainWindowFormTest {
  protected:
    // The tab a control stands on, through its containers.
    int tabOf(const Control& c) const {
        const Control* at = &c;
        // Climbs until the parent is the tab container, so a control nested in frames is placed by
        // its outermost frame. A control with no tab container above it gives −1.
        while (at->Container() && at->Container()->kind() != ControlKind::TabContainer)
            at = at->Container();
        // containerTab is asked of the control that sits directly in the tab container.
        return at->Container() ? at->containerTab() : -1;
    }
};

// Each command combo is checked for its list, drop-down style, tooltip, white background and place
// on the General tab. The lblnvs element captioning it must sit on the same row.
TEST_F(GeneralTabForm, CommandBoxesOfferTheirChoices) {
    struct {
        const char* name;
        Items items;
        const char* toolTip;
        int label; // of lblnvs, on the box's row
        const char* caption;
    } combos[] = {
        {"cbonviApplicMode",
         {"Auto", "Heating", "Cooling", "Off", "Fan Only", "Dehumid", "Null"},
         "nviApplicMode",
         300,
         "BAS Control"},
        {"cbonviFanOnAuto", {"Auto", "On", "Null"}, "nviFanOnAuto", 303, "Remote Fan On/Auto"},
        {"cbonviOccSchedule",
         {"Occupied", "Unoccupied", "Standby", "Null"},
         "nviOccSchedule",
         304,
         "Schedule"},
        {"cbonviOccManCmd",
         {"Occupied", "Unoccupied", "Bypass", "Standby", "Null"},
         "nviOccManCmd",
         305,
         "Schedule Override"},
        {"cbonviOccSensor", {"Occupied", "Unoccupied", "Null"}, "nviOccSensor", 307, "Remote Occ Sensor"},
        {"cbonviHumidistat", {"Dry", "Humid", "Null"}, "nviHumidistat", 313, "Remote Humidistat"},
        {"cbonviComprEnable",
         {"Disable", "Enable", "Null"},
         "nviComprEnable (Proof of Flow)",
         322,
         "Proof of Flow"},
        {"cbonviAuxHeatEnable", {"Disable", "Enable", "Null"}, "nviAuxHeatEnable", 323, "Auxiliary Heat"},
        {"cbonviEnergyHoldOff", {"Disable", "Enable", "Null"}, "nviEnergyHoldOff", 324, "Energy Hold Off"},
        {"cbonciLocSptEnable", {"Disable", "Enable"}, "nciLocSptEnable", 314, "Local Setpoint Enable"},
    };
    for (const auto& c : combos) {
        auto& box = window.ctl<ComboBox>(c.name);
        EXPECT_EQ(box.items(), c.items) << c.name;
        EXPECT_EQ(box.style(), ComboBox::Style::DropDownCombo) << c.name;
        // "---" is the design text shown before any fill.
        EXPECT_EQ(box.Text(), "---") << c.name;
        EXPECT_EQ(box.ToolTipText(), c.toolTip) << c.name;
        EXPECT_EQ(box.BackColor(), kWhite) << c.name;
        EXPECT_EQ(tabOf(box), main_window::form::kTabGeneral) << c.name;
        auto& label = window.ctl<Label>("lblnvs", c.label);
        EXPECT_EQ(label.Caption(), c.caption) << c.name;
        // Sharing the container and having tops under 100 units apart keeps the label and the box
        // on one row.
        EXPECT_EQ(label.Container(), box.Container()) << c.name;
        EXPECT_LT(std::abs(label.Top() - box.Top()), 100) << c.name;
    }
}

// Boxes a user may type into are white and unlocked; boxes that only show device values use the
// button face colour. All of them start as "---".
TEST_F(GeneralTabForm, InputBoxesAreWhiteDisplayBoxesButtonFace) {
    const char* inputs[] = {"txtnviSetpoint", "txtnviSetptOffset", "txtnviSpaceTemp", "txtnciByPassTime",
                            "txtOccClgSpt",   "txtUnOccClgSpt",    "txtStbyClgSpt",   "txtOccHtgSpt",
                            "txtUnOccHtgSpt", "txtStbyHtgSpt"};
    for (const char* name : inputs) {
        auto& box = window.ctl<TextBox>(name, 2);
        EXPECT_EQ(box.BackColor(), kWhite) << name;
        EXPECT_EQ(box.ForeColor(), kButtonText) << name;
        EXPECT_FALSE(box.Locked()) << name;
        EXPECT_EQ(box.Text(), "---") << name;
        EXPECT_EQ(tabOf(box), main_window::form::kTabGeneral) << name;
    }
    const std::pair<const char*, int> displays[] = {
        {"txtnvoHeatCoolAuto", 2},
        {"txtnvoFanOnAuto", 2},
        {"txtnvoEffectOccup", 2},
        {"txtnvoLocalSpaceTemp", 2},
        {"txtnvoSpaceTemp", 2},
        {"txtnvoHumidistat_gen", -1},
        {"txtCurrentAlarm", 2},
        {"txtPreviousAlarm", 2},
        {"txtnvoKRNHPUnitStat", 2},
        {"txtnvoUnitStatus", 2},
        {"txtnvoEffectSpt", 2},
        {"txtDischAirTemp", 2},
        {"txtEWT", 2},
        {"txtLWT", 2},
        {"txtnvoSuctionTemp1", -1},
        {"txtnvoSuctionTemp2", -1},
        {"txtnvoPumprequest", 2},
        {"txtnviComprEnable", 2},
        {"txtnvoSetpoint", 2},
    };
    for (auto [name, index] : displays) {
        auto& box = window.ctl<TextBox>(name, index);
        EXPECT_EQ(box.BackColor(), kButtonFace) << name;
        EXPECT_EQ(box.ForeColor(), kButtonText) << name;
        EXPECT_EQ(box.Text(), "---") << name;
        EXPECT_EQ(tabOf(box), main_window::form::kTabGeneral) << name;
    }
    // This is the design tooltip, which a refresh replaces with "nvoSetptShift.occupied_cool".
    EXPECT_EQ(window.ctl<TextBox>("txtnvosetptShift", 2).ToolTipText(), "nvoSetptShift");
    EXPECT_EQ(window.ctl<TextBox>("txtnciByPassTime", 2).ToolTipText(),
              "nciBypassTime - 0=Disable, Range 30-120 Minutes");
    EXPECT_EQ(window.ctl<TextBox>("txtnviSpaceTemp", 2).ToolTipText(),
              "nviSpaceTemp - Remote Lon Network Sensor");
}

// Each box's tooltip names the point it shows, on the General tab and on
// the Status views (both views alike).
TEST_F(GeneralTabForm, EveryPointBoxsTooltipNamesItsPoint) {
    // Each point box lists its General tab element (−1 for a single box, −2 if absent), the
    // General tooltip, and the tooltip its Status copies carry (null when it has none). The Status
    // tooltips drop the General descriptions, and the unit status copies name nvoUnitStatus.mode.
    const struct {
        const char* name;
        int general; // the General tab's element, -1 for a single box; -2 none
        const char* generalTip;
        const char* statusTip; // null: no Status copy
    } boxes[] = {
        {"txtnvoHeatCoolAuto", 2, "nvoHeatCoolAuto", "nvoHeatCoolAuto"},
        {"txtnvoFanOnAuto", 2, "nvoFanOnAuto", "nvoFanOnAuto"},
        {"txtnciByPassTime", 2, "nciBypassTime - 0=Disable, Range 30-120 Minutes", "nciBypassTime"},
        {"txtnvoEffectOccup", 2, "nvoEffectOccup", "nvoEffectOccup"},
        {"txtnvoLocalSpaceTemp", 2, "nvoLocalSpaceTmp - Local Temperature Sensor", "nvoLocalSpaceTmp"},
        {"txtnvoSpaceTemp", 2, "nvoSpaceTemp", "nvoSpaceTemp"},
        {"txtnviSpaceTemp", 2, "nviSpaceTemp - Remote Lon Network Sensor", "nviSpaceTemp"},
        {"txtnvoHumidistat_gen", -1, "nvoHumidistat", nullptr},
        {"txtnviSetpoint", 2, "nviSetpoint", "nviSetpoint"},
        {"txtnviSetptOffset", 2, "nviSetptOffset", "nviSetptOffset"},
        {"txtnvoSetpoint", 2, "nvoSetpoint", "nvoSetpoint"},
        {"txtOccClgSpt", 2, "nciSetpoints.Occupied_cool", "nciSetpoints.Occupied_cool"},
        {"txtUnOccClgSpt", 2, "nciSetpoints.Unoccupied_cool", "nciSetpoints.Unoccupied_cool"},
        {"txtStbyClgSpt", 2, "nciSetpoints.Standby_cool", "nciSetpoints.Standby_cool"},
        {"txtOccHtgSpt", 2, "nciSetpoints.Occupied_heat", "nciSetpoints.Occupied_heat"},
        {"txtUnOccHtgSpt", 2, "nciSetpoints.Unoccupied_heat", "nciSetpoints.Unoccupied_heat"},
        {"txtStbyHtgSpt", 2, "nciSetpoints.Standby_heat", "nciSetpoints.Standby_heat"},
        {"txtnvoEffectSpt", 2, "nvoEffectSetpt", "nvoEffectSetpt"},
        {"txtnvoPumprequest", 2, "nvoPumpRequest", "nvoPumpRequest"},
        {"txtnvoKRNHPUnitStat", 2, "nvoKrnHPUnitStat", "nvoKrnHPUnitStat"},
        {"txtnvoUnitStatus", 2, "nvoUnitStatus", "nvoUnitStatus.mode"},
        {"txtCurrentAlarm", 2, "nvoCurrentAlarm", "nvoCurrentAlarm"},
        {"txtPreviousAlarm", 2, "nvoPreviousAlarm", "nvoPreviousAlarm"},
        {"txtDischAirTemp", 2, "nvoDischAirTemp", "nvoDischAirTemp"},
        {"txtEWT", 2, "nvoEWT", "nvoEWT"},
        {"txtLWT", 2, "nvoLWT", "nvoLWT"},
        {"txtnvoSuctionTemp1", -1, "nvoSuctionTemp1", nullptr},
        {"txtnvoSuctionTemp2", -1, "nvoSuctionTemp2", nullptr},
        {"txtnviApplicMode", -2, nullptr, "nviApplicMode"},
        {"txtnviOccSch", -2, nullptr, "nviOccSchedule"},
        {"txtOccManCmd", -2, nullptr, "nviOccManCmd"},
        {"txtnviOccSensor", -2, nullptr, "nviOccSensor"},
        {"txtnvoHumidistat_stat", -2, nullptr, "nvoHumidistat"},
    };
    for (const auto& b : boxes) {
        if (b.generalTip) {
            EXPECT_EQ(window.ctl<TextBox>(b.name, b.general).ToolTipText(), b.generalTip) << b.name;
        }
        if (b.statusTip) {
            // Both Status views are checked: element 0 and element 1.
            for (int view : {0, 1})
                EXPECT_EQ(window.ctl<TextBox>(b.name, view).ToolTipText(), b.statusTip) << b.name << view;
        }
    }
}

// The local setpoint box sits in the long-range frame and the shift box in the short-range frame.
// These are the frames the block test enables by setpoint source.
TEST_F(GeneralTabForm, TheRangeFramesHoldTheLocalSetpointBoxes) {
    EXPECT_EQ(window.ctl<Frame>("fraLongRange").Caption(), "Long Range (55 to 95 F or 12 to 35 C)");
    EXPECT_EQ(window.ctl<Frame>("fraShortRange").Caption(), "Short Range (+/-5 F or +/-2.78 C)");
    EXPECT_EQ(window.ctl<TextBox>("txtnvoSetpoint", 2).Container()->Name(), "fraLongRange");
    EXPECT_EQ(window.ctl<TextBox>("txtnvosetptShift", 2).Container()->Name(), "fraShortRange");
    EXPECT_EQ(window.ctl<Label>("lblLongRange", 2).Caption(), "Local Setpoint");
    EXPECT_EQ(window.ctl<Label>("lblShortRange", 2).Caption(), "Local Setpoint Shift");
    EXPECT_EQ(window.ctl<Label>("lblnvs", 80).Caption(), "Compressor #2 Suction");
}

// The graph as drawn before its first refresh: a vertical scale between its
// end ticks, every mark across the scale and between the ends, each label on
// its side of the scale and level with what it names.
TEST_F(GeneralTabForm, TheGraphsMarksAndLabelsStandOnItsScale) {
    auto& graph = window.ctl<PictureBox>("picSetpointGraph");
    EXPECT_EQ(tabOf(graph), main_window::form::kTabGeneral);
    EXPECT_EQ(graph.BackColor(), rgb(224, 224, 224));
    EXPECT_GE(window.tabData.Height(), graph.Top() + graph.Height()) << "the tab shows all of the graph";

    const auto& scale = window.ctl<Line>("lnScale");
    // The scale is the vertical line at x, with Y1 as its top since Y1 < Y2, lying inside the
    // graph.
    const float x = scale.X1();
    ASSERT_EQ(scale.X2(), x) << "the scale is vertical";
    ASSERT_LT(scale.Y1(), scale.Y2());
    EXPECT_GT(x, 0);
    EXPECT_LT(x, graph.Width());
    EXPECT_LT(scale.Y2(), graph.Height());

    // A mark crosses the scale when it is horizontal and its ends lie strictly on either side of
    // x.
    const auto crossesScale = [&](const Line& mark) {
        return mark.Y1() == mark.Y2() && mark.X1() < x && x < mark.X2();
    };
    const auto& top = window.ctl<Line>("lnMax");
    const auto& bottom = window.ctl<Line>("lnMin");
    EXPECT_TRUE(crossesScale(top));
    EXPECT_TRUE(crossesScale(bottom));
    // The end ticks sit on the scale's ends, within their own width.
    EXPECT_NEAR(top.Y1(), scale.Y1(), 2 * screen().TwipsPerPixelY());
    EXPECT_NEAR(bottom.Y1(), scale.Y2(), 2 * screen().TwipsPerPixelY());
    // A smaller Top is higher, so the maximum's caption must start at or above its tick.
    EXPECT_LE(window.ctl<Label>("lblMax").Top(), top.Y1()) << "the maximum's caption above its tick";
    EXPECT_GE(window.ctl<Label>("lblMin").Top(), bottom.Y1()) << "the minimum's caption below its tick";

    // Each mark with its label: which side of the scale the label stands on
    // and its colour (the cooling marks blue, the heating ones red).
    const struct {
        int index;
        bool leftOfScale;
        Color colour;
    } marks[] = {
        {0, true, rgb(0, 0, 255)},
        {1, false, rgb(0, 0, 255)},
        {2, false, rgb(192, 0, 0)},
        {3, true, rgb(192, 0, 0)},
    };
    // Starts at the scale's top, so mark 0 must lie below it and each later mark strictly below
    // the one before.
    float above = scale.Y1();
    for (const auto& m : marks) {
        const auto& mark = window.ctl<Line>("lnSetpoint", m.index);
        const auto& label = window.ctl<Label>("lblnvoSP", m.index);
        EXPECT_TRUE(crossesScale(mark)) << m.index;
        EXPECT_GT(mark.Y1(), above) << m.index << ": the marks run down the scale in order";
        above = mark.Y1();
        EXPECT_LT(mark.Y1(), scale.Y2()) << m.index;
        // A left label must end before the mark's left end, and a right label must begin after its
        // right end, so no label overlaps its mark.
        if (m.leftOfScale)
            EXPECT_LT(label.Left() + label.Width(), mark.X1()) << m.index;
        else
            EXPECT_GT(label.Left(), mark.X2()) << m.index;
        // The label's vertical span must contain the mark's height, keeping the two level.
        EXPECT_LE(label.Top(), mark.Y1()) << m.index;
        EXPECT_GE(label.Top() + label.Height(), mark.Y1()) << m.index;
        EXPECT_EQ(label.ForeColor(), m.colour) << m.index;
        EXPECT_EQ(label.font().Name, "Arial") << m.index;
        // 6.75 is exact in binary, so the font size can be compared with equality.
        EXPECT_EQ(label.font().Size, 6.75) << m.index;
    }
    EXPECT_EQ(window.ctl<Label>("lblnvoSP", 0).ToolTipText(), "Effective Cooling Setpoint");

    // The space temperature's mark in green, and the setpoint's circle on the
    // scale with its "SP" label level with it, left of the scale.
    const auto& space = window.ctl<Line>("lnSetpoint", 4);
    EXPECT_TRUE(crossesScale(space));
    EXPECT_EQ(space.BorderColor(), rgb(0, 128, 0));
    const auto& circle = window.ctl<Shape>("shpSetPoint");
    const auto& sp = window.ctl<Label>("lblnvoSP", 4);
    EXPECT_EQ(circle.shape(), Shape::Kind::Circle);
    EXPECT_EQ(circle.FillColor(), rgb(0, 255, 0));
    // The circle must straddle the scale's x and lie wholly between its ends.
    EXPECT_LT(circle.Left(), x);
    EXPECT_GT(circle.Left() + circle.Width(), x);
    EXPECT_GT(circle.Top(), scale.Y1());
    EXPECT_LT(circle.Top() + circle.Height(), scale.Y2());
    EXPECT_EQ(sp.Caption(), "SP");
    // The SP label ends left of the circle, and its vertical span covers the circle's centre.
    EXPECT_LT(sp.Left() + sp.Width(), circle.Left());
    EXPECT_LE(sp.Top(), circle.Top() + circle.Height() / 2);
    EXPECT_GE(sp.Top() + sp.Height(), circle.Top() + circle.Height() / 2);
}

} // namespace
