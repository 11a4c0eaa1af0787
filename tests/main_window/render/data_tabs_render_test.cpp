// The Device Setup, Input/Output and Configuration Jumpers tabs drawn by the
// Qt front end, before and after a refresh from the demo device. Set
// WSHP_KEEP_SCREENSHOTS to a folder to keep the pictures.

#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"
#include "main_window/window/f_main.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"
#include "platform/ui/screen.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/main_window_fixture.h"
#include "tests/support/temp_root.h"

#include <QImage>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using platform::ui::qt::QtFrontEnd;

class DataTabsRenderTest : public MainWindowTest {
  protected:
    DataTabsRenderTest() {
        QtFrontEnd::ensureApplication();
        frontEnd = std::make_unique<QtFrontEnd>();
        window = &dynamic_cast<main_window::FMain&>(shell::fMain());
    }
    ~DataTabsRenderTest() override { frontEnd.reset(); }

    std::string pathFor(const std::string& name) const {
        if (const char* keep = std::getenv("WSHP_KEEP_SCREENSHOTS"))
            return (std::filesystem::path(keep) / name).string();
        return (root.path() / name).string();
    }

    test_support::TempRoot root;
    std::unique_ptr<QtFrontEnd> frontEnd;
    main_window::FMain* window = nullptr;
};

TEST_F(DataTabsRenderTest, EachDataTabRendersItsDesign) {
    using namespace main_window::form;
    for (int tab : {kTabDeviceSetup, kTabInputOutput, kTabJumpers}) {
        const auto path = pathFor("design-tab-" + std::to_string(tab) + ".png");
        ASSERT_TRUE(platform::ui::qt::renderTabToPng(*frontEnd, *window, window->tabData, tab, path));
        QImage image(QString::fromStdString(path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), 1024); // 15360 twips
    }
}

// Filled from the demo device, as the tabs look after their first refresh.
TEST_F(DataTabsRenderTest, EachDataTabRendersTheDemoDevice) {
    using namespace main_window;
    test_support::DemoDevice demo;
    window->setAppDevice(demo.device());
    window->m_DeviceModel()->setDevice(demo.device());
    window->m_DeviceModel()->ReadDevice(99);
    // Set in the device: showing a tab refreshes it from a new read.
    window->m_DeviceModel()->nciLocation()->setValue("<b>Plant room</b>");
    window->m_DeviceModel()->nciLocation()->WriteCP();
    window->setSecondaryHeatOption(1);
    window->setCoolDehumidOption(2);
    const std::pair<int, void (*)(FMain&, RefreshRule&)> tabs[] = {
        {form::kTabDeviceSetup, refreshDeviceSetupTab},
        {form::kTabInputOutput, refreshInputOutputTab},
        {form::kTabJumpers, refreshJumpersTab}};
    for (const auto& [tab, block] : tabs) {
        RefreshRule rule(*window);
        block(*window, rule);
        const auto path = pathFor("demo-tab-" + std::to_string(tab) + ".png");
        ASSERT_TRUE(platform::ui::qt::renderTabToPng(*frontEnd, *window, window->tabData, tab, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
    }
    // A device text stands as it is, never as markup.
    auto* location =
        qobject_cast<QLineEdit*>(frontEnd->widgetOf(window->ctl<platform::ui::TextBox>("txtnciLocation")));
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->text().toStdString(), "<b>Plant room</b>");
}

} // namespace
