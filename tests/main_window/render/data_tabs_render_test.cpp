// The Device Setup, Input/Output and Configuration Jumpers tabs drawn by the
// Qt front end, before and after a refresh from the demo device. Set
// WSHP_KEEP_SCREENSHOTS to a folder to keep the pictures.

#include "main_window/control/f_main.h"
#include "main_window/form/main_form.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"
#include "platform/ui/screen.h"
#include "tests/support/temp_root.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using platform::ui::qt::QtFrontEnd;

class DataTabsRenderTest : public ::testing::Test {
  protected:
    DataTabsRenderTest() {
        QtFrontEnd::ensureApplication();
        platform::ui::screen().reset();
        platform::ui::eventLoop().reset();
        frontEnd = std::make_unique<QtFrontEnd>();
        window = std::make_unique<main_window::FMain>();
        window->Load();
    }
    ~DataTabsRenderTest() override {
        if (window->Loaded())
            window->Unload();
        window.reset();
        frontEnd.reset();
        platform::ui::eventLoop().reset();
        platform::ui::screen().reset();
    }

    std::string pathFor(const std::string& name) const {
        if (const char* keep = std::getenv("WSHP_KEEP_SCREENSHOTS"))
            return (std::filesystem::path(keep) / name).string();
        return (root.path() / name).string();
    }

    test_support::TempRoot root;
    std::unique_ptr<QtFrontEnd> frontEnd;
    std::unique_ptr<main_window::FMain> window;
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

} // namespace
