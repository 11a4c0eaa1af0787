/*
 * Tests the main window that the shell reaches through shell::fMain(). Its first reference yields
 * a loaded, hidden form with the design's border, state, timer and empty log. setVisible shows it
 * modeless and active, then hides it. The position, size and state setters work in twips and throw
 * PlatformError for a move while minimized or for an unknown state. The About button and the About
 * menu both go through the shell's about opener.
 */
#include "main_window/window/f_main.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_message_boxes.h"
#include "platform/ui/ui_errors.h"
#include "shell/f_main_access.h"
#include "shell/f_progress.h"
#include "shell/mod_public.h"
#include "tests/support/shell/main_window_fixture.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::screen;

using FMainTest = MainWindowTest;

TEST_F(FMainTest, FirstReferenceLoadsHiddenWithTheDesignThatTheShellReliesOn) {
    auto& window = shell::fMain();
    EXPECT_TRUE(window.form().Loaded());
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(window.BorderStyle(), 1);
    EXPECT_EQ(window.WindowState(), 0);
    EXPECT_EQ(window.tmrShort().Interval(), 1000);
    EXPECT_FALSE(window.tmrShort().Enabled());
    EXPECT_EQ(window.lstLog().ListCount(), 0);
    // The window is centred across the screen: for example, a 12000-twip screen and an 8000-twip
    // window give Left = (12000 - 8000) / 2 = 2000.
    EXPECT_EQ(window.Left(), (screen().Width() - window.Width()) / 2);
}

TEST_F(FMainTest, VisibleShowsWithoutBlockingAndHides) {
    auto& window = shell::fMain();
    window.setVisible(true);
    EXPECT_TRUE(window.Visible());
    EXPECT_FALSE(window.form().isModal());
    EXPECT_TRUE(window.form().isActive());
    window.setVisible(false);
    EXPECT_FALSE(window.form().isActive());
}

TEST_F(FMainTest, PositionAndSizeInTwipsAndNoMoveWhileMinimized) {
    auto& window = shell::fMain();
    window.setLeft(300);
    window.setTop(450);
    window.setWidth(9000);
    window.setHeight(6000);
    EXPECT_EQ(window.Left(), 300);
    EXPECT_EQ(window.Height(), 6000);
    window.setWindowState(1);
    EXPECT_EQ(window.WindowState(), 1);
    // FAIL runs only if setTop returns; catching by hand also lets the test check the error
    // number, which EXPECT_THROW cannot.
    try {
        window.setTop(0);
        FAIL();
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, platform::ui::kErrCantMoveMinimized);
    }
    EXPECT_THROW(window.setWindowState(3), platform::runtime::PlatformError);
}

TEST_F(FMainTest, AboutButtonAndMenuOpenTheAboutWindow) {
    int opened = 0;
    shell::setAboutOpener([&] { ++opened; });
    // The cast reaches the concrete window's button and menu; the count of 2 shows that each click
    // calls the opener exactly once.
    auto& window = dynamic_cast<main_window::FMain&>(shell::fMain());
    window.cmdAbout.raiseClick();
    window.mnuAbout.raiseClick();
    EXPECT_EQ(opened, 2);
}

} // namespace
