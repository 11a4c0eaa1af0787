#pragma once
// The real main window behind fMain, on a virtual clock, with scripted boxes;
// the window is dropped and the process end recorded instead of taken. The
// program folder is a temporary one holding the default settings file.

#include "main_window/control/settings_file.h"
#include "main_window/window/f_main.h"
#include "platform/process/process_end.h"
#include "platform/process/program_path.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_message_boxes.h"
#include "shell/f_main_access.h"
#include "shell/f_progress.h"
#include "shell/process_entry.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        platform::ui::screen().reset();
        previousFolder_ = platform::process::setProgramFolder(folder_.path());
        std::ofstream(settingsFile(), std::ios::binary) << main_window::defaultSettingsText();
        main_window::registerMainWindow();
        previousEnd_ = platform::process::setExitHook([this](int) { ++processEnds; });
    }
    ~MainWindowTest() override {
        shell::fProgress().drop();
        shell::dropMainWindow();
        shell::setMainWindowFactory(nullptr);
        shell::setAboutOpener(nullptr);
        platform::process::setExitHook(std::move(previousEnd_));
        platform::ui::screen().reset();
        platform::process::setProgramFolder(previousFolder_);
    }

    std::filesystem::path settingsFile() const { return folder_.path() / shell::kSettingsFileName; }

    test_support::TempRoot folder_;
    platform::ui::VirtualClockScope time;
    platform::ui::ScriptedMessageBoxScope boxes;
    int processEnds = 0;

  private:
    std::optional<std::filesystem::path> previousFolder_;
    platform::process::ExitHook previousEnd_;
};

// The same with the window made, for tests that look at its design.
class MainWindowFormTest : public MainWindowTest {
  protected:
    main_window::FMain& window = dynamic_cast<main_window::FMain&>(shell::fMain());
};
