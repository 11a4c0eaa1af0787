/*
 * Tests the countdown StartShortTimer runs on the main window's tmrShort, driven by the fixture's
 * simulated clock time. The count starts at the given number and drops by one per 1000 ms tick;
 * the tick that finds it already at zero disables the timer. waitWhile keeps running events until
 * its condition turns false.
 */
#include "platform/ui/controls.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"
#include "tests/support/shell/main_window_fixture.h"

namespace {

using CountdownTest = MainWindowTest;

TEST_F(CountdownTest, CountReachesZeroAtTheNthTickAndTheTimerStopsOneTickLater) {
    shell::StartShortTimer(3);
    auto& tmr = shell::fMain().tmrShort();
    EXPECT_EQ(tmr.Interval(), 1000);
    EXPECT_TRUE(tmr.Enabled());
    // With 3, the ticks at 1000, 2000 and 3000 ms give 2, 1 and 0 with the timer still on; the
    // tick at 4000 ms stops it.
    const int expected[] = {2, 1, 0};
    for (int count : expected) {
        time.runFor(1000);
        EXPECT_EQ(shell::g_ShortTimerCount, count);
        EXPECT_TRUE(tmr.Enabled());
    }
    time.runFor(1000);
    EXPECT_EQ(shell::g_ShortTimerCount, 0);
    EXPECT_FALSE(tmr.Enabled());
}

TEST_F(CountdownTest, AWaitingCallerSitsOutTheSecondsWhileEventsRun) {
    shell::StartShortTimer(2);
    platform::ui::waitWhile([] { return shell::g_ShortTimerCount != 0; });
    // Two ticks of 1000 ms must pass before the count reaches zero.
    EXPECT_EQ(platform::ui::eventLoop().nowMs(), 2000);
}

TEST_F(CountdownTest, StartWithZeroDoesNotWaitAndTheFirstTickStops) {
    shell::StartShortTimer(0);
    platform::ui::waitWhile([] { return shell::g_ShortTimerCount != 0; });
    // A count of 0 ends the wait at once, with no simulated time passing.
    EXPECT_EQ(platform::ui::eventLoop().nowMs(), 0);
    EXPECT_TRUE(shell::fMain().tmrShort().Enabled());
    time.runFor(1000);
    EXPECT_FALSE(shell::fMain().tmrShort().Enabled());
}

TEST_F(CountdownTest, ANewStartReplacesARunningCountdown) {
    shell::StartShortTimer(5);
    // 1500 ms covers one tick, so 5 has dropped to 4.
    time.runFor(1500);
    EXPECT_EQ(shell::g_ShortTimerCount, 4);
    shell::StartShortTimer(1); // counts from now: the next tick is 1000 ms away
    time.runFor(999);
    EXPECT_EQ(shell::g_ShortTimerCount, 1);
    time.runFor(1);
    EXPECT_EQ(shell::g_ShortTimerCount, 0);
}

} // namespace
