/*
 * Drives the configured main window's two timers on the event loop's simulated clock and counts
 * the value reads the device's server receives. tmrActivity is the idle wait: it runs 4000 ms
 * after the load or after user activity. When it ends, tmrOverview polls every 2000 ms. What a
 * poll reads depends on whether the window is hidden, minimized, shown but inactive, or active.
 * The fixture first measures how many reads a full ReadDevice(99) and a Status-only ReadDevice(0)
 * cost, so the tests compare against those counts rather than fixed numbers.
 */
#include "configured_window_fixture.h"
#include "main_window/form/main_form.h"
#include "platform/lns/lns_event.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::ui::EventLoop;

class PollingTest : public ConfiguredWindowTest {
  public:
    PollingTest() {
        putResourcesInCatalog();
        auto& w = window();
        if (!w.find("lblnvs", 0))
            w.add<platform::ui::Label>("lblnvs", 0, &w.tabData, 0);
        configure();
        // Each baseline is counted from a clean call log after configure(). The first test relies
        // on the full read costing more than the Status read.
        readAll_ = readsOf([&] { w.m_DeviceModel()->ReadDevice(99); });
        readStatus_ = readsOf([&] { w.m_DeviceModel()->ReadDevice(0); });
        // Drops the baseline reads, so each test's count starts at zero.
        faults().clearCalls();
    }

    // Only value reads of network variables and configuration properties are counted; any other
    // operation in the fault server's log is ignored.
    int reads() const {
        const auto calls = demo.server()->faults().calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [](const platform::lns::LnsCall& c) {
                return c.operation == "NetworkVariable.Value" || c.operation == "ConfigProperty.Value";
            }));
    }
    // Clears the log first, so the result is the cost of f alone; the log is left holding f's
    // calls.
    template <class F> int readsOf(F f) {
        faults().clearCalls();
        f();
        return reads();
    }
    void run(std::int64_t ms) { EventLoop::instance().runFor(ms); }

    int readAll_ = 0;
    int readStatus_ = 0;
};

TEST_F(PollingTest, TheFirstPollComesIdleDelayPlusIntervalAfterTheLoadAndReadsAllWhileHidden) {
    ASSERT_GT(readAll_, readStatus_);
    auto& w = window();
    // The road took no time: the load's idle wait is still running.
    EXPECT_TRUE(w.tmrActivity.Enabled());
    // The load's idle wait is 4000 ms: at 3999 polling is still off, and at 4000 tmrActivity stops
    // and tmrOverview starts.
    run(3999);
    EXPECT_FALSE(w.tmrOverview.Enabled());
    run(1);
    EXPECT_FALSE(w.tmrActivity.Enabled());
    EXPECT_TRUE(w.tmrOverview.Enabled());
    // The first poll lands one 2000 ms interval later, at 6000 ms in all. A hidden window reads
    // everything, and each later interval adds the same count.
    run(1999);
    EXPECT_EQ(reads(), 0);
    run(1);
    EXPECT_EQ(reads(), readAll_);
    run(2000);
    EXPECT_EQ(reads(), 2 * readAll_);
    // Both coloured lamps are off between polls.
    EXPECT_FALSE(w.ctl<platform::ui::PictureBox>("picNetworkTraffic", 1).Visible());
    EXPECT_FALSE(w.ctl<platform::ui::PictureBox>("picNetworkTraffic", 2).Visible());
    EXPECT_TRUE(w.ctl<platform::ui::PictureBox>("picNetworkTraffic", 0).Visible());
}

TEST_F(PollingTest, AnActiveWindowRefreshesTheTabShownAndAMinimizedOneOnlyReads) {
    auto& w = window();
    w.setVisible(true);
    w.setFormActive(true);
    // 6000 ms is the 4000 ms idle wait plus one 2000 ms interval, so exactly one poll runs. An
    // active, shown window on the Status tab reads only what that tab shows.
    run(6000);
    EXPECT_EQ(reads(), readStatus_);
    faults().clearCalls();
    // Minimizing leaves tmrOverview running, so the next poll comes 2000 ms on and reads every
    // point.
    w.setWindowState(1);
    run(2000);
    EXPECT_EQ(reads(), readAll_);
}

TEST_F(PollingTest, UserActivityStopsPollingAndRestartsTheIdleWait) {
    auto& w = window();
    struct Case {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"mouse over a label", [&] { w.ctl<platform::ui::Label>("lblnvs", 0).raiseMouseMove(0, 0, 10, 10); }},
        {"key press", [&] { w.keyPress('a'); }},
        {"tab strip", [&] { w.tabData.raiseMouseDown(1, 0, 10, 10); }},
        {"a key down", [&] { w.keyDown('A'); }},
        {"Enter", [&] { w.keyDown(platform::ui::kKeyReturn); }},
        {"Tab to the key handler", [&] { tabToTheKeyHandler(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first lets polling start, so the act has a running poll timer to stop. The act
        // must also mark the window active again.
        run(6000);
        ASSERT_TRUE(w.tmrOverview.Enabled());
        w.setFormActive(false);
        c.act();
        EXPECT_FALSE(w.tmrOverview.Enabled());
        EXPECT_TRUE(w.tmrActivity.Enabled());
        EXPECT_EQ(w.tmrActivity.Interval(), 4000);
        EXPECT_TRUE(w.formActive());
        faults().clearCalls();
        // The idle wait restarts at 4000 ms and the first poll follows one 2000 ms interval later,
        // so reads return only at 6000 ms.
        run(5999);
        EXPECT_EQ(reads(), 0);
        run(1);
        EXPECT_GT(reads(), 0);
    }
}

// The user turns to another program's window: the main window stays in
// sight but is not active, so a poll reads every point into the device model
// and leaves the tab as it shows it, until the window is active again.
TEST_F(PollingTest, AShownWindowThatIsNotActiveReadsEveryPointAndLeavesTheTabAsItIs) {
    auto& w = window();
    w.setVisible(true);
    ASSERT_TRUE(w.formActive());
    // Clearing the screen's active form is how the test makes some other window the active one.
    platform::ui::screen().setActiveForm(nullptr);
    ASSERT_FALSE(w.formActive());
    ASSERT_TRUE(w.Visible());
    ASSERT_EQ(w.tabData.Tab(), main_window::form::kTabStatus);
    const int view = w.statusIndex(); // the Status picture in sight
    const std::string shown = text("txtLWT", view);
    ASSERT_NE(shown, "66.6");
    // The other writer's value goes only to the device, so a poll must fetch it. The box's
    // unchanged text shows the tab was not refreshed.
    d.writeAsAnotherWriter("nvoLWT", "66.60");
    faults().clearCalls();
    run(6000);
    EXPECT_EQ(reads(), readAll_);
    EXPECT_EQ(text("txtLWT", view), shown);
    EXPECT_NEAR(w.m_DeviceModel()->nvoLWT()->Value(), 66.6, 0.01);

    // Activating does not restart the idle wait, so the next 2000 ms interval polls again, now
    // refreshing the Status tab and its box.
    w.activate();
    faults().clearCalls();
    run(2000);
    EXPECT_EQ(reads(), readStatus_);
    EXPECT_EQ(text("txtLWT", view), "66.6");
}

TEST_F(PollingTest, ATabClickRestartsTheIdleWaitAndRefreshesTheNewTab) {
    auto& w = window();
    run(6000);
    faults().clearCalls();
    // A tab change reads the new tab at once, costing the same as ReadDevice(2), and then hands
    // back to the idle wait.
    w.tabData.setTab(2);
    EXPECT_FALSE(w.tmrOverview.Enabled());
    EXPECT_TRUE(w.tmrActivity.Enabled());
    EXPECT_EQ(reads(), readsOf([&] { w.m_DeviceModel()->ReadDevice(2); }));
}

TEST_F(PollingTest, CannotConfigureKeepsPollingStoppedAfterEachIdleWait) {
    auto& w = window();
    // With this flag set, each idle wait ends without starting tmrOverview, and user activity only
    // restarts the wait, so 18000 ms pass with no read.
    shell::g_CannotConfigure = true;
    run(4000);
    EXPECT_FALSE(w.tmrActivity.Enabled());
    EXPECT_FALSE(w.tmrOverview.Enabled());
    w.keyPress('a');
    EXPECT_TRUE(w.tmrActivity.Enabled());
    run(4000);
    EXPECT_FALSE(w.tmrActivity.Enabled());
    EXPECT_FALSE(w.tmrOverview.Enabled());
    run(10000);
    EXPECT_EQ(reads(), 0);
}

TEST_F(PollingTest, ActivationAndDeactivationSetTheActiveFlag) {
    auto& w = window();
    w.events().Activate();
    EXPECT_TRUE(w.formActive());
    w.events().Deactivate();
    EXPECT_FALSE(w.formActive());
}

TEST_F(PollingTest, ObjectServerEventsRunFromTheEventLoop) {
    auto& w = window();
    // The demo server becomes the window's object server, so its events reach the window's
    // handlers.
    w.setLcaOS(demo.server());
    const int before = w.lstLog().ListCount();
    demo.server()->fireMonitorUpdateEvent(7, "21.5", "nvoSpaceTemp");
    demo.server()->fireRefreshEvent();
    // Both events are queued: nothing is logged until DoEvents, and then only the monitor update
    // adds a line.
    EXPECT_EQ(w.lstLog().ListCount(), before);
    EventLoop::instance().DoEvents();
    ASSERT_EQ(w.lstLog().ListCount(), before + 1);
    EXPECT_EQ(w.lstLog().List(before), "Received LCA update MonitorTag=>7<  Value=>21.5<");
}

} // namespace
