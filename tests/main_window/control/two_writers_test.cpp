// Another writer on the network (a building controller, another tool) sets
// the device's points after the window's last refresh. The focus passing
// through the window's boxes without the user typing must leave those newer
// values alone; only what the user types or picks is written.

#include "demo/demo_points.h"
#include "input_box_fixture.h"
#include "main_window/form/main_form.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

using TwoWriters = InputBoxTest;

// What the other writer sets, in two rounds that differ from each other and
// from the demo's values, so that every round leaves the window's boxes
// showing older values: one point behind each kind of input box.
struct OtherWrite {
    const char* member;
    const char* first;
    const char* second;
};
constexpr OtherWrite kOtherWrites[] = {
    {"nciSetpoints", "76.01,78.01,80.01,70.00,68.00,66.00", "75.00,77.00,79.00,69.01,67.01,65.01"},
    {"nviSpaceTemp", "70.00", "69.01"},
    {"nviSetPoint", "75.00", "76.01"},
    {"nviSetptOffset", "2.00", "-3.00"},
    {"nciBypassTime", "90", "45"},
    {"nviApplicMode", "HVAC_COOL", "HVAC_HEAT"},
    {"nviFanOnAuto", "0.0 1", "0.0 -1"},
    {"nviAuxHeatEnable", "0.0 0", "0.0 -1"},
    {"nviComprEnable", "0.0 0", "0.0 -1"},
    {"nviEnergyHoldOff", "100.0 1", "0.0 -1"},
    {"nviHumidistat", "100.0 1", "0.0 -1"},
    {"nviOccManCmd", "OC_STANDBY", "OC_BYPASS"},
    {"nviOccSensor", "OC_UNOCCUPIED", "OC_NUL"},
    {"nciLocSptEnable", "BOOL_FALSE", "BOOL_TRUE"},
    {"nciLowPresAlmDly", "45.0", "50.0"},
    {"nciLowTempProt", "38.00", "40.01"},
    {"nciBrownoutRef", "900", "950"},
    {"nviFanHours", "1600", "1700"},
    {"nciLocation", "Building B", "Building C"},
    {"nciSndHrtBt", "30.0", "40.0"},
    {"nciSoftJumpers", "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
};

// The value text of every point of the device.
std::map<std::string, std::string> deviceValues(const test_support::DemoWindow& d) {
    std::map<std::string, std::string> values;
    for (const auto& point : demo::demoPoints())
        values[point.member] = d.deviceValue(point.member);
    return values;
}

// Tab through every control of the tab shown, back to the first, so that
// each one is left once towards a control that validates.
std::set<std::string> passTheFocusThroughTheTab(platform::ui::Form& window) {
    int stops = 0;
    for (const auto& c : window.controls())
        stops += c->TabStop() && c->canTakeFocus();
    std::set<std::string> visited;
    for (int i = 0; i <= stops; ++i) {
        window.focusNext();
        if (auto* active = window.ActiveControl())
            visited.insert(active->Name() + "(" + std::to_string(active->Index()) + ")");
    }
    return visited;
}

// Input boxes of each tab that the pass must have visited (a few of each kind).
const std::vector<const char*> kVisitedOnTab[] = {
    {"txtnviSpaceTemp(0)", "txtnviSetpoint(1)", "txtnciByPassTime(1)", "txtOccClgSpt(0)", "txtStbyHtgSpt(1)"},
    {"cbonviApplicMode(-1)", "cbonciLocSptEnable(-1)", "txtnviSetptOffset(2)", "txtUnOccHtgSpt(2)"},
    {"txtCP(1)", "txtCP(27)", "txtnciLocation(-1)", "txtnciSndHrtBt(3)", "cboMaster_Slave(-1)"},
    {},
    {},
};

TEST_F(TwoWriters, AFocusPassThroughEveryBoxOfEveryTabKeepsTheOtherWritersValues) {
    auto& window = d.window;
    for (int tab = main_window::form::kTabStatus; tab <= main_window::form::kTabJumpers; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        window.tabData.setTab(tab); // shows the tab and refreshes it
        for (const auto& write : kOtherWrites)
            d.writeAsAnotherWriter(write.member, tab % 2 == 0 ? write.first : write.second);
        const auto before = deviceValues(d);
        d.clearCalls();

        const auto visited = passTheFocusThroughTheTab(window);

        EXPECT_TRUE(d.puts().empty()) << ::testing::PrintToString(d.puts());
        EXPECT_EQ(deviceValues(d), before);
        EXPECT_TRUE(shownTexts().empty());
        // The pass did go through the tab's input boxes.
        for (const char* box : kVisitedOnTab[tab])
            EXPECT_TRUE(visited.count(box)) << box;
    }
    // What the user types is still written.
    window.tabData.setTab(main_window::form::kTabGeneral);
    d.enter("cbonviApplicMode", -1, "Off");
    EXPECT_EQ(d.deviceValue("nviApplicMode"), "HVAC_OFF");
}

} // namespace
