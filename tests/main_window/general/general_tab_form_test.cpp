#include "main_window/control/f_main.h"
#include "main_window/form/main_form.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"
#include "tests/shell/main_window_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

using GeneralTabForm = MainWindowTest;

TEST_F(GeneralTabForm, RendersToPng) {
    main_window::FMain window;
    qt::QtFrontEnd::ensureApplication();
    qt::QtFrontEnd frontEnd;
    window.Load();
    const char* dir = std::getenv("WSHP_SCREENSHOT_DIR");
    std::filesystem::path path =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / "general.png";
    ASSERT_TRUE(qt::renderTabToPng(frontEnd, window, window.tabData, main_window::form::kTabGeneral, path));
}

} // namespace
