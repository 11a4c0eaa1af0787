/*
 * Tests the fProgress window on the MainWindowTest fixture. DisplayStatus loads and shows the
 * window non-modally, sets its status caption, switches the pointer to the hourglass and lets
 * pending events run. Unloading puts the default pointer back.
 */
#include "platform/ui/screen.h"
#include "shell/f_progress.h"
#include "tests/support/shell/main_window_fixture.h"

namespace {

using ProgressWindowTest = MainWindowTest;
using platform::ui::MousePointer;
using platform::ui::screen;

TEST_F(ProgressWindowTest, DisplayStatusLoadsAndShowsTheWindowWithTheHourglass) {
    EXPECT_FALSE(shell::fProgress().loaded());
    bool ranInYield = false;
    // A task posted beforehand running inside DisplayStatus shows it processes pending events
    // before returning.
    platform::ui::eventLoop().post([&] { ranInYield = true; });
    shell::fProgress()->DisplayStatus("Opening network . . .");
    auto& progress = *shell::fProgress();
    EXPECT_TRUE(progress.Visible());
    EXPECT_FALSE(progress.isModal());
    EXPECT_EQ(progress.Caption(), "Orvane VANTORX_WSHP TQ5M Plug-In");
    EXPECT_EQ(progress.Status.Caption(), "Opening network . . .");
    EXPECT_EQ(screen().mousePointer(), MousePointer::Hourglass);
    EXPECT_TRUE(ranInYield);
}

TEST_F(ProgressWindowTest, UnloadRestoresTheDefaultPointer) {
    shell::fProgress()->DisplayStatus("x");
    shell::fProgress()->Unload();
    EXPECT_EQ(screen().mousePointer(), MousePointer::Default);
    EXPECT_FALSE(shell::fProgress().loaded());
}

TEST_F(ProgressWindowTest, DesignLayout) {
    auto& progress = *shell::fProgress();
    EXPECT_EQ(progress.Width(), 5460);
    EXPECT_EQ(progress.Height(), 2580);
    EXPECT_FALSE(progress.ControlBox());
    EXPECT_FALSE(progress.ShowInTaskbar());
    EXPECT_EQ(progress.Status.Left(), 480);
    EXPECT_EQ(progress.Status.Top(), 1530);
    EXPECT_EQ(progress.Status.ForeColor(), 0x00800080u);
    EXPECT_EQ(progress.Status.Caption(), "Initializating plug-in . . .");
    // The window is centred across the screen: Left is (screen width - 5460) / 2.
    EXPECT_EQ(progress.Left(), (screen().Width() - 5460) / 2);
}

} // namespace
