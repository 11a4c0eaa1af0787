// The General tab drawn for each setpoint source: the boxes, labels and
// frames of the source not in force look disabled, so the user sees which
// setpoint counts. Set WSHP_KEEP_SCREENSHOTS to a folder to keep the pictures.

#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"
#include "main_window/window/f_main.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/main_window_fixture.h"
#include "tests/support/temp_root.h"

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using platform::ui::qt::QtFrontEnd;

struct Part {
    const char* name;
    int index;
};
// The controls the setpoint source enables and disables on the General tab.
constexpr Part kRemote[] = {
    {"txtnviSetpoint", 2}, {"lblnviSetpoint", 2}, {"txtnviSetptOffset", 2}, {"lblnviSetptOffset", 2}};
constexpr Part kShortRange[] = {{"txtnvosetptShift", 2}, {"lblShortRange", 2}, {"fraShortRange", -1}};
// Drawn alike for both: the long range is off either way (the demo unit's
// jumper selects the short range), and the boxes of other panels.
constexpr Part kUnaffected[] = {
    {"txtnvoSetpoint", 2}, {"fraLongRange", -1}, {"txtnvoEffectSpt", 2}, {"txtOccClgSpt", 2}};

class SetpointSourceRenderTest : public MainWindowTest {
  protected:
    SetpointSourceRenderTest() {
        QtFrontEnd::ensureApplication();
        frontEnd = std::make_unique<QtFrontEnd>();
        // Loaded first: loading refreshes from the device.
        window.Load();
        window.setAppDevice(demo.device());
        window.m_DeviceModel()->setDevice(demo.device());
        window.tabData.setTab(main_window::form::kTabGeneral);
        window.m_DeviceModel()->ReadDevice(main_window::form::kTabGeneral);
    }
    ~SetpointSourceRenderTest() override { frontEnd.reset(); }

    // Sets the source in the device (a refresh may read it again while the
    // tab is drawn), fills the General tab and draws each control of it.
    std::map<std::string, QImage> render(std::uint8_t localEnable, const std::string& file) {
        window.m_DeviceModel()->nciLocSptEnable()->setValue(localEnable);
        window.m_DeviceModel()->nciLocSptEnable()->WriteCP();
        main_window::RefreshRule rule(window);
        rule.holdDevice();
        main_window::refreshGeneralTab(window, rule);
        std::string path = (root.path() / file).string();
        if (const char* keep = std::getenv("WSHP_KEEP_SCREENSHOTS"))
            path = (std::filesystem::path(keep) / file).string();
        EXPECT_TRUE(platform::ui::qt::renderTabToPng(*frontEnd, window, window.tabData,
                                                     main_window::form::kTabGeneral, path));
        std::map<std::string, QImage> looks;
        auto add = [&](const Part& p) {
            const auto& c = window.ctl<platform::ui::Control>(p.name, p.index);
            looks[c.Name()] = frontEnd->widgetOf(c)->grab().toImage();
        };
        for (const Part& p : kRemote)
            add(p);
        for (const Part& p : kShortRange)
            add(p);
        for (const Part& p : kUnaffected)
            add(p);
        return looks;
    }

    test_support::TempRoot root;
    test_support::DemoDevice demo;
    std::unique_ptr<QtFrontEnd> frontEnd;
    main_window::FMain& window = dynamic_cast<main_window::FMain&>(shell::fMain());
};

TEST_F(SetpointSourceRenderTest, TheSourceNotInForceLooksDisabled) {
    auto remote = render(0, "general-remote.png");
    auto local = render(1, "general-local-short-range.png");
    for (const Part& p : kRemote)
        EXPECT_NE(remote[p.name], local[p.name]) << p.name;
    for (const Part& p : kShortRange)
        EXPECT_NE(remote[p.name], local[p.name]) << p.name;
    for (const Part& p : kUnaffected)
        EXPECT_EQ(remote[p.name], local[p.name]) << p.name;

    // The remote setpoint box takes input only while the network is the
    // source: white then, button face when disabled.
    auto field = [](const QImage& box) { return QColor(box.pixel(box.width() - 6, box.height() / 2)); };
    EXPECT_EQ(field(remote["txtnviSetpoint"]), QColor(Qt::white));
    EXPECT_EQ(field(local["txtnviSetpoint"]), QColor(240, 240, 240));
}

} // namespace
