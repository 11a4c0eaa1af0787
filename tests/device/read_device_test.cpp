// ReadDevice: each read mode reads exactly its list, in order, and an
// unbound, uncommissioned or unreadable device reads nothing.

#include "platform/lns/lns_errors.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/device/device_test_support.h"
#include "tests/support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

using device::readList;
using device::VANTORXWSHP;
using device_test::deviceNames;
using device_test::valueReads;

// Copies a read list into owned strings so the tests can sort, erase from and compare it as a
// plain vector.
std::vector<std::string> members(std::int16_t range) {
    auto list = readList(range);
    return {list.begin(), list.end()};
}

// Members are built in declaration order: boxes, then demo, then the model. They are destroyed in
// reverse, so the model goes before the demo device it was bound to.
class ReadDevice : public ::testing::Test {
  protected:
    // Each test starts with a fresh model bound to the demo device, which is commissioned unless a
    // test changes that.
    void SetUp() override { model.setDevice(demo.device()); }
    // Clears the server's recorded calls first, so the result holds only the value reads of this
    // one ReadDevice call, as valueReads takes them from the call log.
    std::vector<std::string> readsOf(std::int16_t range) {
        demo.server()->faults().clearCalls();
        model.ReadDevice(range);
        return valueReads(demo.server()->faults().calls());
    }

    platform::ui::ScriptedMessageBoxScope boxes;
    test_support::DemoDevice demo;
    VANTORXWSHP model;
};

// A read mode and the exact length its read list must have.
struct ModeCase {
    std::int16_t range;
    std::size_t reads;
};

class ReadMode : public ReadDevice, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ReadMode, ReadsExactlyItsListInOrder) {
    const auto [range, count] = GetParam();
    // The size is asserted first, so a list that grows or shrinks fails here before the order
    // check. deviceNames turns member names into the names the server is asked for.
    ASSERT_EQ(readList(range).size(), count);
    EXPECT_EQ(readsOf(range), deviceNames(readList(range)));
}

// Modes 5 and 6, 99, 32767 and both negative extremes all read 77 points, the full table. Among
// the ranges shown, only 0 to 4 read a shorter list.
INSTANTIATE_TEST_SUITE_P(Device, ReadMode,
                         ::testing::Values(ModeCase{0, 31}, ModeCase{1, 43}, ModeCase{2, 73}, ModeCase{3, 37},
                                           ModeCase{4, 37}, ModeCase{5, 77}, ModeCase{6, 77},
                                           ModeCase{99, 77}, ModeCase{32767, 77}, ModeCase{-1, 77},
                                           ModeCase{-32768, 77}),
                         [](const auto& info) {
                             // Test names allow no minus sign, so a negative range is named
                             // "minus" plus its size. The int16_t is promoted to int before
                             // negation, so -32768 becomes "minus32768" without overflow.
                             return info.param.range < 0 ? "minus" + std::to_string(-info.param.range)
                                                         : std::to_string(info.param.range);
                         });

// What the lists hold, as the window's tabs rely on it.
TEST(ReadLists, HoldWhatEachTabShows) {
    // For each tab list and the all-points list: no member stands twice, and every member is a
    // point of the model.
    for (std::int16_t range : {0, 1, 2, 3, 4, 99}) {
        auto list = members(range);
        // A set smaller than the list means a repeat; a list of 31 with one name doubled gives a
        // set of 30.
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size())
            << "repeats in " << range;
        for (const auto& member : list)
            EXPECT_NE(device::findPoint(member), nullptr) << member;
    }
    // All points: each of the 77 once.
    std::set<std::string> all;
    for (const auto& point : device::pointTable())
        all.emplace(point.member);
    auto every = members(99);
    // Compared as sets, this checks that no point is missed; the repeat check above adds that none
    // is read twice.
    EXPECT_EQ(std::set<std::string>(every.begin(), every.end()), all);

    // Device Setup: every point but four.
    std::set<std::string> setup(all);
    // The four points that Device Setup leaves out; every other point must be in its list.
    for (const char* left : {"nvoHumidistat", "nciLocSptEnable", "nciSetpoints", "nciBypassTime"})
        setup.erase(left);
    auto tab2 = members(2);
    EXPECT_EQ(std::set<std::string>(tab2.begin(), tab2.end()), setup);

    // Input/Output and Jumpers share 36 reads in order; each adds one.
    auto tab3 = members(3);
    auto tab4 = members(4);
    // Once each list's one extra is erased, the two must match element by element. The 36 shared
    // reads therefore stand in the same order in both.
    std::erase(tab3, "nvoHumidistat");
    std::erase(tab4, "nciSoftJumpers");
    EXPECT_EQ(tab3, tab4);
    // A fresh copy, because tab3 was changed by the erase. A difference of 1 places nvoHumidistat
    // directly after nviHumidistat.
    auto io = members(3);
    EXPECT_EQ(std::find(io.begin(), io.end(), "nvoHumidistat") -
                  std::find(io.begin(), io.end(), "nviHumidistat"),
              1);
    EXPECT_EQ(members(4).back(), "nciSoftJumpers");

    // The Status tab leaves the inputs the window writes alone.
    auto status = members(0);
    // The Status list (31 reads) must not hold any of these twelve inputs.
    for (const char* left : {"nviApplicMode", "nviFanOnAuto", "nviOccSchedule", "nviOccManCmd",
                             "nviOccSensor", "nviHumidistat", "nviAuxHeatEnable", "nviEnergyHoldOff",
                             "nviSetPoint", "nviSetptOffset", "nviSpaceTemp", "nciLocSptEnable"})
        EXPECT_EQ(std::count(status.begin(), status.end(), left), 0) << left;

    // Read in every mode.
    for (const char* always : {"nvoSpaceTemp", "nvoBinaryIn", "nvoBinaryOut", "nvoDischAirTemp",
                               "nvoCondOverflow", "nvoSuctionTemp1", "nvoSuctionTemp2", "nvoLocalSpaceTmp",
                               "nvoSetpoint", "nvoKrnHPUnitStat", "nvoSetptShift", "nvoHeatCoolAuto",
                               "nvoFanOnAuto", "nvoBrownout", "nvoEWT", "nvoLWT", "nvoFanSpeed"})
        for (std::int16_t range : {0, 1, 2, 3, 4, 99}) {
            // Each of these seventeen outputs stands exactly once in every tab list and in the
            // all-points list.
            auto list = members(range);
            EXPECT_EQ(std::count(list.begin(), list.end(), always), 1) << always << " in " << range;
        }
}

// With no device bound, ReadDevice logs only a line with the time as HH:MM:SS and "Initializing",
// then reads nothing.
TEST(ReadDeviceUnbound, LogsTheTimeAndReadsNothing) {
    test_support::LogCapture log;
    VANTORXWSHP model;
    // Clearing here drops anything logged before ReadDevice, so the count covers its own line
    // alone.
    log.lines.clear();
    model.ReadDevice(99);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(
        std::regex_match(log.lines[0], std::regex(R"(\d\d:\d\d:\d\d - VTU\.ReadDevice\(Initializing\))")))
        << log.lines[0];
}

TEST(ReadDeviceUnbound, AFailingLogListIsLoggedNotRaised) {
    VANTORXWSHP model;
    std::vector<std::string> lines;
    bool failed = false;
    // The sink throws on the first line, the time line, so that line never reaches lines.
    // ReadDevice catches the error and logs it under label 0 through the same sink, which records
    // it this time, and nothing escapes.
    auto previous = platform::runtime::setLogSink([&](const std::string& line) {
        if (!failed) {
            failed = true;
            throw platform::runtime::PlatformError(7, "list", "Out of memory");
        }
        lines.push_back(line);
    });
    EXPECT_NO_THROW(model.ReadDevice(99));
    // setLogSink returned the previous sink; putting it back keeps later tests logging normally.
    platform::runtime::setLogSink(std::move(previous));
    EXPECT_EQ(lines, std::vector<std::string>{"Error - Out of memory Line 0 VTU.ReadDevice"});
}

TEST_F(ReadDevice, AnUncommissionedDeviceIsNotRead) {
    demo.device()->setCommissioned(false);
    // A fresh capture each pass, so every range is checked for its own two lines. "WSHP-1" is the
    // demo device's name.
    for (std::int16_t range : {0, 2, 99}) {
        test_support::LogCapture log;
        EXPECT_EQ(readsOf(range), std::vector<std::string>{});
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"VTU.ReadDevice ->WSHP-1< is not commissioned.",
                                            "You must commission the device before it can be configured."}));
    }
}

TEST_F(ReadDevice, AnUnreadableCommissionStatusCountsAsNotCommissioned) {
    auto& faults = demo.server()->faults();
    // With Times::Always the fault holds for every read, so both ReadDevice calls below meet it.
    // The error is logged under label 10, and the device is then treated as not commissioned.
    faults.raise("AppDevice.CommissionStatus", "", platform::lns::kErrDatabase, "no answer",
                 platform::lns::Times::Always);
    {
        test_support::LogCapture log;
        EXPECT_EQ(readsOf(99), std::vector<std::string>{});
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"Error - no answer Line 10 VTU.ReadDevice",
                                            "VTU.ReadDevice ->WSHP-1< is not commissioned.",
                                            "You must commission the device before it can be configured."}));
    }
    // A name that cannot be read either takes the place of its line.
    faults.raise("AppDevice.Name", "", platform::lns::kErrDatabase, "no name", platform::lns::Times::Always);
    // The inner capture has ended, so this one sees only the second call. The status fault comes
    // again, and the name error replaces the line that names the device.
    test_support::LogCapture log;
    EXPECT_EQ(readsOf(1), std::vector<std::string>{});
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Error - no answer Line 10 VTU.ReadDevice",
                                        "Error - no name Line 10 VTU.ReadDevice",
                                        "You must commission the device before it can be configured."}));
}

TEST_F(ReadDevice, AFailingPointCostsOneLineAndTheNextIsRead) {
    // Emptying a point property makes its read fail. Each failure costs one log line and the loop
    // goes on to the next point. Here nvoSpaceTemp reports under 600 and nciHVACType under 650.
    model.setnvoSpaceTemp(nullptr); // 21st of the all-points list
    model.setnciHVACType(nullptr);  // its last
    test_support::LogCapture log;
    auto expected = deviceNames(readList(99));
    std::erase(expected, "nvoSpaceTemp");
    // nciHVACType is read under the device name SCPThvacType, so that is the name left out of the
    // expected reads.
    std::erase(expected, "SCPThvacType");
    EXPECT_EQ(readsOf(99), expected);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "Error - Object variable or With block variable not set Line 600 VTU.ReadDevice",
                  "Error - Object variable or With block variable not set Line 650 VTU.ReadDevice"}));
}

// Read mode, the point whose property is emptied, and the label its one error line must carry.
struct LabelCase {
    std::int16_t range;
    const char* member;
    int label;
};

class ReadLabel : public ReadDevice, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ReadLabel, ReportsUnderTheLabelOfItsPlaceInTheList) {
    const auto& c = GetParam();
    const auto& point = device::findPoint(c.member);
    ASSERT_NE(point, nullptr);
    // An empty point property is the one failure a point's read passes on.
    if (std::string(c.member) == "nciHVACType")
        model.setnciHVACType(nullptr);
    else if (std::string(c.member) == "nciBrownoutRef")
        model.setnciBrownoutRef(nullptr);
    else if (std::string(c.member) == "nciLocation")
        model.setnciLocation(nullptr);
    else
        model.setnviSetPoint(nullptr);
    // The capture starts after the property is emptied. A single expected line means every other
    // read in the list succeeded.
    test_support::LogCapture log;
    model.ReadDevice(c.range);
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Error - Object variable or With block variable not set Line " +
                                       std::to_string(c.label) + " VTU.ReadDevice"});
}

// Device Setup, mode 2, reports nciBrownoutRef and nciLocation under 100 but nviSetPoint under
// 200. The label therefore follows the point's place in the list, not the mode alone.
INSTANTIATE_TEST_SUITE_P(Device, ReadLabel,
                         ::testing::Values(LabelCase{1, "nviSetPoint", 100},
                                           LabelCase{2, "nciBrownoutRef", 100},
                                           LabelCase{2, "nciLocation", 100}, LabelCase{2, "nviSetPoint", 200},
                                           LabelCase{3, "nviSetPoint", 300}, LabelCase{4, "nviSetPoint", 400},
                                           LabelCase{99, "nviSetPoint", 600},
                                           LabelCase{5, "nciHVACType", 650}));

TEST(ReadDeviceClock, TheTimeLineFollowsTheProgramClock) {
    // A virtual clock makes the time line fixed. Advancing 47,109,000 ms is 13 h, 5 min and 9 s.
    auto clock = std::make_shared<platform::ui::VirtualClock>();
    auto& loop = platform::ui::EventLoop::instance();
    loop.setClock(clock);
    // 2026-01-01 08:00 UTC and 13 hours, 5 minutes, 9 seconds on.
    clock->advance(((13 * 60 + 5) * 60 + 9) * 1000);
    const double seconds = clock->secondsSinceMidnight();
    test_support::LogCapture log;
    VANTORXWSHP model;
    log.lines.clear();
    model.ReadDevice(0);
    char expected[64];
    const long whole = static_cast<long>(seconds);
    // The expected text comes from the clock's own seconds since midnight, so the test does not
    // depend on the starting time. For instance, 47109 seconds gives 13, 5 and 9.
    std::snprintf(expected, sizeof expected, "%02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    EXPECT_EQ(log.lines, std::vector<std::string>{std::string(expected) + " - VTU.ReadDevice(Initializing)"});
    // Puts the real clock back so later tests stamp the real time.
    loop.setClock(std::make_shared<platform::ui::RealClock>());
}

} // namespace
