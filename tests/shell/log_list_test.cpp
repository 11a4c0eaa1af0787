/*
 * Tests AddLogEntry and the main window's log list, using MainWindowTest so each test starts with
 * no window and ends with it dropped. The first entry loads fMain hidden. The list keeps at most
 * 500 lines and selects the newest. Lines from platform::runtime::writeLog reach the list only
 * while the window is loaded.
 */
#include "platform/runtime/log_sink.h"
#include "platform/ui/controls.h"
#include "shell/mod_public.h"
#include "tests/support/shell/main_window_fixture.h"

#include <string>

namespace {

using LogListTest = MainWindowTest;

TEST_F(LogListTest, FirstLineLoadsTheMainWindowWithoutShowingIt) {
    EXPECT_FALSE(shell::fMainLoaded());
    shell::AddLogEntry("SNVT_temp_p.ReadNV >nvoSpaceTemp<");
    ASSERT_TRUE(shell::fMainLoaded());
    EXPECT_FALSE(shell::fMain().Visible());
    auto& list = shell::fMain().lstLog();
    ASSERT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.List(0), "SNVT_temp_p.ReadNV >nvoSpaceTemp<");
    EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(LogListTest, KeepsTheNewest500LinesAndSelectsTheLast) {
    for (int i = 1; i <= 501; ++i)
        shell::AddLogEntry("line " + std::to_string(i));
    auto& list = shell::fMain().lstLog();
    ASSERT_EQ(list.ListCount(), 500);
    EXPECT_EQ(list.List(0), "line 2");
    EXPECT_EQ(list.List(499), "line 501");
    EXPECT_EQ(list.ListIndex(), 499);
    EXPECT_GT(list.TopIndex(), 0); // scrolled to the newest line
}

// The factory's Load handler logs during loading. That nested entry must land on the window being
// built, not trigger a second creation.
TEST_F(LogListTest, ALineWrittenWhileTheWindowLoadsDoesNotLoadItTwice) {
    int created = 0;
    shell::setMainWindowFactory([&] {
        ++created;
        auto window = std::make_unique<main_window::FMain>();
        auto load = window->events().Load;
        window->events().Load = [load] {
            load();
            shell::AddLogEntry("logged from the load");
        };
        return window;
    });
    shell::AddLogEntry("first");
    EXPECT_EQ(created, 1);
    auto& list = shell::fMain().lstLog();
    ASSERT_EQ(list.ListCount(), 2);
    // The nested line comes first because it is added while loading, before "first" is appended.
    EXPECT_EQ(list.List(0), "logged from the load");
    EXPECT_EQ(list.List(1), "first");
}

TEST_F(LogListTest, LowerLayersLogIntoTheListOnceTheWindowIsLoaded) {
    std::vector<std::string> before;
    // setLogSink returns the sink it replaced, and the test restores it at the end.
    auto previous = platform::runtime::setLogSink([&](const std::string& l) { before.push_back(l); });
    // Before the window loads and after dropMainWindow, writeLog goes to the sink; in between it
    // goes to the list.
    platform::runtime::writeLog("not yet");
    shell::fMain();
    platform::runtime::writeLog("into the list");
    EXPECT_EQ(shell::fMain().lstLog().List(0), "into the list");
    shell::dropMainWindow();
    platform::runtime::writeLog("after unload");
    EXPECT_EQ(before, (std::vector<std::string>{"not yet", "after unload"}));
    platform::runtime::setLogSink(std::move(previous));
}

TEST_F(LogListTest, ClearButtonEmptiesTheList) {
    shell::AddLogEntry("x");
    auto& window = static_cast<main_window::FMain&>(shell::fMain());
    // raiseClick runs the button's click handler directly.
    window.cmdClearLog.raiseClick();
    EXPECT_EQ(window.lstLog().ListCount(), 0);
}

} // namespace
