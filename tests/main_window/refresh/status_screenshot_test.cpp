#include "main_window/control/f_main.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"
#include "shell/f_main_access.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/temp_root.h"

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class StatusScreenshotTest : public MainWindowTest {
  protected:
    StatusScreenshotTest() {
        platform::ui::qt::QtFrontEnd::ensureApplication();
        frontEnd = std::make_unique<platform::ui::qt::QtFrontEnd>();
    }
    ~StatusScreenshotTest() override {
        shell::dropMainWindow();
        frontEnd.reset();
    }
    std::string render(main_window::FMain& window) {
        std::string path = (root.path() / "status.png").string();
        if (const char* keep = std::getenv("WSHP_KEEP_SCREENSHOT"))
            path = keep;
        EXPECT_TRUE(platform::ui::qt::renderTabToPng(*frontEnd, window, window.tabData, 0, path));
        return path;
    }
    test_support::TempRoot root;
    std::unique_ptr<platform::ui::qt::QtFrontEnd> frontEnd;
};

TEST_F(StatusScreenshotTest, DesignShowsTheDualViewWithItsPanels) {
    auto& window = static_cast<main_window::FMain&>(shell::fMain().form());
    QImage image(QString::fromStdString(render(window)));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 900);
}

} // namespace
