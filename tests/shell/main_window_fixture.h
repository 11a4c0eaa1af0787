#pragma once
// The real main window behind fMain, on a virtual clock, with scripted boxes;
// the window is dropped and the process end recorded instead of taken.

#include "main_window/control/f_main.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_message_boxes.h"
#include "shell/f_main_access.h"
#include "shell/f_progress.h"

#include <gtest/gtest.h>

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        platform::ui::screen().reset();
        main_window::registerMainWindow();
        previousEnd_ = main_window::FMain::setEndProcess([this] { ++processEnds; });
    }
    ~MainWindowTest() override {
        shell::fProgress().drop();
        shell::dropMainWindow();
        shell::setMainWindowFactory(nullptr);
        shell::setAboutOpener(nullptr);
        main_window::FMain::setEndProcess(std::move(previousEnd_));
        platform::ui::screen().reset();
    }

    platform::ui::VirtualClockScope time;
    platform::ui::ScriptedMessageBoxScope boxes;
    int processEnds = 0;

  private:
    main_window::FMain::EndProcess previousEnd_;
};
