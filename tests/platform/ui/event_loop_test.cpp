/*
 * Drives the UI event loop under the virtual clock the UiTest fixture provides, with a form
 * holding one timer. The timer's handler records the virtual time of each tick. The tests cover
 * timer ticks inside waits and during runFor, coalescing of missed ticks, interval limits,
 * restarts, and timers running only while the form is loaded. They also cover the order of posted
 * events, logging of handlers that throw, nested waits, and a front end's own dispatch turn.
 * Timers dispatch only through the loop, by DoEvents, waitWhile, runFor or dispatchDue.
 */
#include "platform/runtime/runtime_errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/ui_errors.h"
#include "tests/platform/ui/ui_fixture.h"

#include <stdexcept>
#include <vector>

using namespace platform::ui;

namespace {

// Each Timer event appends the loop's current virtual time to ticks, so a test can check when
// ticks fired as well as how many.
struct TimerForm : Form {
    TimerForm() : Form("frmTimer"), tmr(add<Timer>("tmr")) {
        tmr.events().Timer = [this](int) { ticks.push_back(eventLoop().nowMs()); };
    }
    Timer& tmr;
    std::vector<std::int64_t> ticks;
};

class EventLoopTest : public UiTest {
  protected:
    TimerForm form;
};

TEST_F(EventLoopTest, TimerTicksInsideAWaitThatYields) {
    form.Load();
    form.tmr.setInterval(1000);
    form.tmr.setEnabled(true);
    int seen = 0;
    // waitWhile keeps dispatching and moving virtual time to the next due timer until the
    // predicate turns false, so three ticks land at 1000, 2000 and 3000.
    eventLoop().waitWhile([&] { return (seen = static_cast<int>(form.ticks.size())) < 3; });
    EXPECT_EQ(form.ticks, (std::vector<std::int64_t>{1000, 2000, 3000}));
}

TEST_F(EventLoopTest, MissedTicksCoalesceAndTheNextIsDueOneIntervalAfterDispatch) {
    form.Load();
    form.tmr.setInterval(1000);
    form.tmr.setEnabled(true);
    // advance only moves time, so the five missed intervals become one tick at 5500. The next tick
    // is due one interval later, at 6500.
    time.advance(5500);
    DoEvents();
    ASSERT_EQ(form.ticks.size(), 1u);
    EXPECT_EQ(form.ticks[0], 5500);
    EXPECT_EQ(form.tmr.due(), 6500);
    // At 6499 nothing is due yet; one more millisecond reaches 6500.
    time.advance(999);
    DoEvents();
    EXPECT_EQ(form.ticks.size(), 1u);
    time.advance(1);
    DoEvents();
    EXPECT_EQ(form.ticks.size(), 2u);
}

TEST_F(EventLoopTest, RunForDispatchesEachTickOnTheWay) {
    form.Load();
    form.tmr.setInterval(400);
    form.tmr.setEnabled(true);
    // runFor stops at every due time on the way: 400, 800 and 1200. It then ends at 1300, before
    // the tick due at 1600.
    time.runFor(1300);
    EXPECT_EQ(form.ticks, (std::vector<std::int64_t>{400, 800, 1200}));
    EXPECT_EQ(eventLoop().nowMs(), 1300);
}

TEST_F(EventLoopTest, IntervalZeroNeverFiresAndOutOfRangeIsRefused) {
    form.Load();
    form.tmr.setEnabled(true);
    // Interval 0 disarms the timer even though it is enabled.
    form.tmr.setInterval(0);
    time.runFor(100000);
    EXPECT_TRUE(form.ticks.empty());
    EXPECT_FALSE(form.tmr.armed());

    // Only 0 to 65535 are accepted; -1 and 65536 raise kErrInvalidPropertyValue. FAIL is reached
    // only if no error was raised.
    for (std::int32_t bad : {-1, 65536}) {
        try {
            form.tmr.setInterval(bad);
            FAIL() << bad;
        } catch (const platform::runtime::PlatformError& e) {
            EXPECT_EQ(e.number, kErrInvalidPropertyValue);
        }
    }
    form.tmr.setInterval(65535);
    EXPECT_EQ(form.tmr.Interval(), 65535);
}

TEST_F(EventLoopTest, EnablingOrSettingTheIntervalRestartsTheCount) {
    form.Load();
    form.tmr.setInterval(1000);
    form.tmr.setEnabled(true);
    time.runFor(700);
    // Setting the interval again at 700 moves the due time to 1700. Running to 1400 gives no tick,
    // and 300 more gives one at 1700.
    form.tmr.setInterval(1000); // restarts from 700
    time.runFor(700);
    EXPECT_TRUE(form.ticks.empty());
    time.runFor(300);
    EXPECT_EQ(form.ticks, (std::vector<std::int64_t>{1700}));
    form.tmr.setEnabled(false);
    time.runFor(5000);
    EXPECT_EQ(form.ticks.size(), 1u);
}

TEST_F(EventLoopTest, TimersOfAFormRunOnlyWhileItIsLoaded) {
    form.tmr.setInterval(100);
    // An enabled timer on a form that is not loaded does not run. After Load at 1000, running 250
    // gives ticks at 1100 and 1200, and after Unload none follow.
    form.tmr.setEnabled(true); // design time: not running yet
    time.runFor(1000);
    EXPECT_TRUE(form.ticks.empty());
    form.Load();
    time.runFor(250);
    EXPECT_EQ(form.ticks.size(), 2u);
    form.Unload();
    time.runFor(1000);
    EXPECT_EQ(form.ticks.size(), 2u);
}

TEST_F(EventLoopTest, PostedEventsRunInOrderAndOnesPostedDuringDispatchWait) {
    std::vector<int> order;
    // An event posted while another is being dispatched waits for the next DoEvents, so the first
    // call runs 1 and 2 and the second runs 3.
    eventLoop().post([&] {
        order.push_back(1);
        eventLoop().post([&] { order.push_back(3); });
    });
    eventLoop().post([&] { order.push_back(2); });
    DoEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    DoEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(EventLoopTest, AHandlerThatThrowsIsLoggedAndTheLoopGoesOn) {
    form.Load();
    form.tmr.setInterval(100);
    form.tmr.setEnabled(true);
    // The timer handler is swapped for one that raises error 91, so every tick fails.
    form.tmr.events().Timer = [](int) {
        platform::runtime::raiseStandard(platform::runtime::kErrObjectNotSet);
    };
    bool after = false;
    // The name given with the post appears in the log line of its exception.
    eventLoop().post([] { throw std::runtime_error("boom"); }, "cmdGo.Click");
    eventLoop().post([&] { after = true; });
    time.runFor(100);
    EXPECT_TRUE(after);
    EXPECT_TRUE(
        log.contains("Run-time error '91': Object variable or With block variable not set in tmr.Timer"));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("boom in cmdGo.Click"), std::string::npos);
    // The timer keeps ticking after its handler threw.
    time.runFor(100);
    // Three log lines: the posted exception, then one failed tick at each of 100 and 200.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(EventLoopTest, WaitWithNothingThatCouldEverRunIsAnError) {
    // With no posts queued and no armed timer the predicate could never change, so waitWhile
    // throws instead of looping forever.
    EXPECT_THROW(waitWhile([] { return true; }), std::logic_error);
}

TEST_F(EventLoopTest, NestedWaitInsideATickSeesLaterTicksOfTheSameTimer) {
    form.Load();
    form.tmr.setInterval(100);
    form.tmr.setEnabled(true);
    int depthSeen = 0;
    form.tmr.events().Timer = [&](int) {
        form.ticks.push_back(eventLoop().nowMs());
        if (form.ticks.size() == 1) {
            // Only the first tick waits, until 100+250 = 350 of virtual time.
            std::int64_t until = eventLoop().nowMs() + 250;
            waitWhile([&] { return eventLoop().nowMs() < until; });
        }
        depthSeen = std::max(depthSeen, eventLoop().depth());
    };
    time.runFor(100);
    // 200 and 300 ran inside the first tick's wait, which ended when time
    // reached 400; the tick due then runs once the outer dispatch goes on.
    EXPECT_EQ(form.ticks, (std::vector<std::int64_t>{100, 200, 300, 400}));
    // The nested wait runs at a loop depth of at least 2.
    EXPECT_GE(depthSeen, 2);
}

// Time of day moves with the virtual time, and a negative advance leaves the clock where it was.
TEST(VirtualClockTest, TimeOfDayFollowsTheVirtualTime) {
    VirtualClock clock;
    double start = clock.secondsSinceMidnight();
    clock.advance(90 * 1000);
    EXPECT_NEAR(clock.secondsSinceMidnight() - start, 90.0, 1e-6);
    clock.advance(-5); // time never runs back
    EXPECT_EQ(clock.nowMs(), 90000);
}

TEST_F(EventLoopTest, AFrontEndsOwnTurnRunsPostsAndDueTimersWithoutItsInputPass) {
    form.Load();
    form.tmr.setInterval(1000);
    form.tmr.setEnabled(true);
    int inputPasses = 0;
    // The pump is set with a first callback that counts input passes.
    eventLoop().setNativePump({[&] { ++inputPasses; }, {}, {}});
    bool posted = false;
    eventLoop().post([&] { posted = true; });
    time.advance(1000);
    // dispatchDue runs the post and the tick due at 1000, but never calls the input pass.
    eventLoop().dispatchDue();
    // The pump is cleared so the counting callback, which captures locals of this test, is not
    // left on the loop.
    eventLoop().setNativePump({});
    EXPECT_TRUE(posted);
    EXPECT_EQ(form.ticks, (std::vector<std::int64_t>{1000}));
    EXPECT_EQ(inputPasses, 0);
}

} // namespace
