// The Status tab as the user sees it: the demo unit, refreshed, rendered.

#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"
#include "refresh_fixture.h"
#include "tests/support/temp_root.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class StatusScreenshotTest : public RefreshTest {
  protected:
    StatusScreenshotTest() {
        platform::ui::qt::QtFrontEnd::ensureApplication();
        frontEnd = std::make_unique<platform::ui::qt::QtFrontEnd>();
    }
    ~StatusScreenshotTest() override {
        shell::dropMainWindow();
        frontEnd.reset();
    }
    QImage render() {
        std::string path = (root.path() / "status.png").string();
        if (const char* keep = std::getenv("WSHP_KEEP_SCREENSHOT"))
            path = keep;
        EXPECT_TRUE(platform::ui::qt::renderTabToPng(*frontEnd, window, window.tabData, 0, path));
        return QImage(QString::fromStdString(path));
    }
    // The colour inside a control near its top left corner (its digit
    // stands in the middle), as rendered.
    QColor colourAt(const QImage& image, const std::string& name, int index) {
        auto& control = window.ctl<platform::ui::Control>(name, index);
        QWidget* widget = frontEnd->widgetOf(control);
        const QPoint inside = widget->rect().topLeft() + QPoint(3, 2);
        const QPoint centre = widget->mapTo(frontEnd->widgetOf(window.tabData), inside);
        return QColor(image.pixel(centre));
    }
    test_support::TempRoot root;
    std::unique_ptr<platform::ui::qt::QtFrontEnd> frontEnd;
};

TEST_F(StatusScreenshotTest, TheRunningDemoCircuitIsDrawnInColour) {
    refresh(99);
    const QImage image = render();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(colourAt(image, "shpCompressorColor1", 1), QColor(0, 255, 0));
    // Reversing valve on: the water coil is the cold side, the air coil the hot one.
    EXPECT_EQ(colourAt(image, "shpCondenserColor", 1), QColor(0, 0, 255));
    EXPECT_EQ(colourAt(image, "shpEvaporatorLine", 4), QColor(255, 0, 0));
    EXPECT_NE(colourAt(image, "shpCompressorColor1", 2), QColor(0, 255, 0)) << "circuit 2 is off";
}

} // namespace
