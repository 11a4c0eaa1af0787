// Every point of the device model missing in turn, every tab refreshed: the
// refresh never crashes, logs each failing step once with error 91 and goes
// on, and a box whose test failed shows the text of the branch that test
// guards.

#include "device/vantorx_wshp.h"
#include "main_window/form/main_form.h"
#include "refresh_fixture.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kMissing =
    "Error - Object variable or With block variable not set Line %d RefreshMainForm - Error #91";

// The 77 points, each with the way to take it out of the model.
struct Point {
    const char* name;
    void (*remove)(device::VANTORXWSHP&);
};
constexpr Point kPoints[] = {
#define WSHP_POINT(member, Class, kind, deviceName, objIdx, ownerVariable)                                   \
    {#member, [](device::VANTORXWSHP& m) { m.set##member(nullptr); }},
#include "device/points.def"
#undef WSHP_POINT
};
static_assert(std::size(kPoints) == 77);

// What a control shows after the refresh of a tab without the point.
enum class Shows { Text, Caption, ToolTip, Visible };
struct Expect {
    int tab;
    Shows what;
    const char* control;
    int index;
    const char* value; // Visible: "shown" or "hidden"
    bool kept = false; // the text it showed with the point there
};

// A network variable value set before the point goes, so that the box
// shows something else than its failed test's text while the point is there.
struct Value {
    const char* variable;
    Bytes raw;
};

struct Row {
    std::vector<Value> before;
    std::vector<Expect> expects;
    // The line labels of the error lines, per tab that logs any: "tab:label,label*count ...".
    const char* logged;
};

using main_window::form::kTabDeviceSetup;
using main_window::form::kTabGeneral;
using main_window::form::kTabInputOutput;
using main_window::form::kTabJumpers;
using main_window::form::kTabStatus;

// Only the points whose loss the window shows in a way of its own: a failed
// test runs the branch it guards, a failed selection leaves the box as it was.
const std::map<std::string, Row> kRows = {
    // Two-position switches: the first test fails, so the off text.
    {"nvoFanOnAuto",
     {{{"nvoFanOnAuto", {200, 1}}},
      {{kTabStatus, Shows::Text, "txtnvoFanOnAuto", 1, "On"},
       {kTabGeneral, Shows::Text, "txtnvoFanOnAuto", 2, "On"},
       {kTabInputOutput, Shows::Text, "txtAnalogInput", 7, "On"}},
      "0:68 1:88 3:3000"}},
    {"nvoHumidistat",
     {{{"nvoHumidistat", {200, 1}}},
      {{kTabStatus, Shows::Text, "txtnvoHumidistat_stat", 1, "False"},
       {kTabGeneral, Shows::Text, "txtnvoHumidistat_gen", -1, "False"}},
      "0:66 1:95"}},
    // The flow is a selection by the state: nothing is written.
    {"nviComprEnable",
     {{{"nviComprEnable", {200, 1}}},
      {{kTabStatus, Shows::Text, "txtnviComprEnable", 1, "Flow", true},
       {kTabGeneral, Shows::Text, "txtnviComprEnable", 2, "Flow", true},
       {kTabGeneral, Shows::Text, "cbonviComprEnable", -1, "Enabled", true}},
      "0:65 1:97"}},
    // The water rows of the analog panel test the limit first: "NULL".
    {"nvoEWT",
     {{{"nvoEWT", {7, 208}}},
      {{kTabStatus, Shows::Text, "txtEWT", 1, "68.0", true},
       {kTabInputOutput, Shows::Text, "txtAnalogInput", 9, "NULL"}},
      "0:40*2,68 1:40*2,97 2:40*2 3:40*2,3000 4:40*2"}},
    {"nvoLWT",
     {{{"nvoLWT", {7, 208}}},
      {{kTabGeneral, Shows::Text, "txtLWT", 2, "68.0", true},
       {kTabInputOutput, Shows::Text, "txtAnalogInput", 10, "NULL"}},
      "0:40*2,68 1:40*2,97 2:40*2 3:40*2,3000 4:40*2"}},
    // The fan's running test and its first level test.
    {"nvoFanSpeed",
     {{{"nvoFanSpeed", {100, 0}}},
      {{kTabStatus, Shows::Text, "txtFanSpeed", 1, "ON"},
       {kTabStatus, Shows::Visible, "picFanGreen", 1, "shown"}},
      "0:85,86"}},
    {"nvoCondOverflow",
     {{{"nvoCondOverflow", {0, 0}}},
      {{kTabStatus, Shows::Visible, "picCondensateOvrFlw", 1, "shown"},
       {kTabInputOutput, Shows::Text, "txtAnalogInput", 1, "Open", true}},
      "0:68 3:3000"}},
    // Circuit 1 on its low stage: the "off" test fails first.
    {"nvoBinaryOut",
     {{{"nvoBinaryOut", {0x80, 0x00}}},
      {{kTabStatus, Shows::Text, "txtComp1Capacity", 0, "OFF"},
       {kTabStatus, Shows::Visible, "lblPumpRequest", 1, "shown"},
       {kTabInputOutput, Shows::Text, "TxtBinaryOut", 1, "On"}},
      "0:64,68*7,84 3:3000*18"}},
    // Every bit test fails: the set branch, and the options of the first tests.
    {"nvoBinaryIn",
     {{{"nvoBinaryIn", {0x02, 0, 0, 0, 0, 0, 0, 0}}}, // JP7 shorted: the lead compressor only
      {{kTabStatus, Shows::Text, "txtnvosetptShift", 1, "N/A"},
       {kTabStatus, Shows::Visible, "txtHydroCoolVlv", 0, "shown"},
       {kTabGeneral, Shows::Visible, "picSetpointGraph", -1, "shown"},
       {kTabInputOutput, Shows::Text, "TxtBinaryIn", 0, "Closed"},
       {kTabInputOutput, Shows::Caption, "lbl_IO", 10, "Hydronic Heating"},
       {kTabJumpers, Shows::Text, "txtHardwareJumper", 0, "Shorted"},
       {kTabJumpers, Shows::Caption, "lblHardwareJumper", 6, "Both Compressors Available"}},
      "0:48*2,68,84 1:48*2,86*2,97 2:48*2 3:48*2,3000*12 4:48*2,4000*17"}},
    {"nciSoftJumpers",
     {{},
      {{kTabDeviceSetup, Shows::Text, "cboMaster_Slave", -1, "Slave"},
       {kTabJumpers, Shows::Text, "txtSoftwareJumper", 2, "Shorted"}},
      "0:30*3 1:30*3 2:30*3,2006 3:30*3 4:30*3,4000*16"}},
    // The source test fails: the remote case.
    {"nciLocSptEnable",
     {{{"nvoBinaryIn", {0x00, 0, 0, 0, 0, 0, 0, 0}}},
      {{kTabStatus, Shows::Text, "txtnvosetptShift", 1, "N/A"},
       {kTabGeneral, Shows::Text, "txtnvosetptShift", 2, "N/A"},
       {kTabGeneral, Shows::Text, "cbonciLocSptEnable", -1, "Enable", true}},
      "0:68 1:97*2"}},
    // Heating, short range: the heating-or-cooling test fails, so cooling.
    {"nvoKrnHPUnitStat",
     {{{"nvoKrnHPUnitStat", {5}}, {"nvoBinaryIn", {0x00, 0, 0, 0, 0, 0, 0, 0}}},
      {{kTabStatus, Shows::ToolTip, "txtnvosetptShift", 1, "nvoSetptShift.occupied_cool"},
       {kTabGeneral, Shows::ToolTip, "txtnvosetptShift", 2, "nvoSetptShift.occupied_cool"}},
      "0:50,68 1:97*2 3:3000"}},
};

class MissingPointTest : public RefreshTest, public testing::WithParamInterface<Point> {
  protected:
    MissingPointTest() {
        // The tab is chosen here, without the click's own refresh.
        window.tabData.events().TabClick = nullptr;
    }

    void refreshTab(int tab) {
        window.tabData.setTab(tab);
        refresh(static_cast<std::int16_t>(tab));
    }

    std::string shown(const Expect& e) const {
        const auto& c = window.ctl<platform::ui::Control>(e.control, e.index);
        switch (e.what) {
        case Shows::Caption:
            return dynamic_cast<const platform::ui::Label&>(c).Caption();
        case Shows::ToolTip:
            return c.ToolTipText();
        case Shows::Visible:
            return c.Visible() ? "shown" : "hidden";
        case Shows::Text:
            break;
        }
        if (c.kind() == platform::ui::ControlKind::ComboBox)
            return static_cast<const platform::ui::ComboBox&>(c).Text();
        return dynamic_cast<const platform::ui::TextBox&>(c).Text();
    }
};

// The labels a tab's refresh may log under: the frame's and its block's.
bool labelOfTab(int tab, int label) {
    if (label == 30 || label == 40 || label == 48)
        return true;
    switch (tab) {
    case kTabStatus:
        return label >= 50 && label <= 86;
    case kTabGeneral:
        return label >= 86 && label <= 97;
    case kTabDeviceSetup:
        return label == 2000 || label == 2006;
    case kTabInputOutput:
        return label == 3000;
    default:
        return label == 4000;
    }
}

// "label,label*count": a run of one label as its count.
std::string runs(const std::vector<int>& labels) {
    std::string text;
    for (std::size_t i = 0; i < labels.size();) {
        std::size_t n = 1;
        while (i + n < labels.size() && labels[i + n] == labels[i])
            ++n;
        text +=
            (text.empty() ? "" : ",") + std::to_string(labels[i]) + (n > 1 ? "*" + std::to_string(n) : "");
        i += n;
    }
    return text;
}

TEST_P(MissingPointTest, EveryTabIsRefreshedWithoutIt) {
    const Point& point = GetParam();
    const auto row = kRows.find(point.name);
    if (row != kRows.end())
        for (const Value& v : row->second.before)
            setNv(v.variable, v.raw);
    refresh(99); // the points the Status tab's read skips
    for (int tab = kTabStatus; tab <= kTabJumpers; ++tab)
        refreshTab(tab);
    if (row != kRows.end())
        for (const Expect& e : row->second.expects) {
            if (e.kept)
                EXPECT_EQ(shown(e), e.value) << e.control << "(" << e.index << ") with the point there";
            else
                EXPECT_NE(shown(e), e.value) << e.control << "(" << e.index << ") with the point there";
        }

    point.remove(*window.m_DeviceModel());
    std::string logged;
    for (int tab = kTabStatus; tab <= kTabJumpers; ++tab) {
        window.lstLog().Clear();
        refreshTab(tab);
        std::vector<int> labels;
        for (const std::string& line : log()) {
            if (line.find("RefreshMainForm") == std::string::npos)
                continue; // the model's own read lines
            int label = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), kMissing, &label), 1) << line;
            char expected[128];
            std::snprintf(expected, sizeof expected, kMissing, label);
            EXPECT_EQ(line, expected);
            EXPECT_TRUE(labelOfTab(tab, label)) << line << " on tab " << tab;
            labels.push_back(label);
        }
        if (!labels.empty())
            logged += (logged.empty() ? "" : " ") + std::to_string(tab) + ":" + runs(labels);
    }
    if (row == kRows.end())
        return;
    EXPECT_EQ(logged, row->second.logged);
    for (const Expect& e : row->second.expects)
        EXPECT_EQ(shown(e), e.value) << e.control << "(" << e.index << ") on tab " << e.tab;
}

INSTANTIATE_TEST_SUITE_P(EachPoint, MissingPointTest, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<Point>& info) {
                             return std::string(info.param.name);
                         });

TEST(MissingPointRows, NameOnlyPointsOfTheModel) {
    for (const auto& [name, row] : kRows)
        EXPECT_TRUE(std::any_of(std::begin(kPoints), std::end(kPoints), [&](const Point& p) {
            return name == p.name;
        })) << name;
}

} // namespace
