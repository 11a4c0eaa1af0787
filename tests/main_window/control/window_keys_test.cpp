// The configured window's own key handling: Enter moves on to the next box,
// and Tab handed to the window's key handler is answered with Enter. Each key
// is sent to the window, so it acts once the event loop turns.

#include "configured_window_fixture.h"
#include "main_window/form/main_form.h"
#include "platform/ui/event_loop.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using main_window::form::kTabDeviceSetup;
using main_window::form::kTabGeneral;
using main_window::form::kTabStatus;
using platform::ui::EventLoop;

class WindowKeys : public ConfiguredWindowTest {
  protected:
    WindowKeys() {
        putResourcesInCatalog();
        configure();
        faults().clearCalls();
    }

    const platform::ui::Control* focus() { return window().ActiveControl(); }
    const platform::ui::Control* control(const char* name, int index) {
        return &window().control(name, index);
    }
};

TEST_F(WindowKeys, EnterMovesTheFocusToTheNextBoxWhichChecksTheBoxLeft) {
    struct Case {
        int tab;
        const char* box;
        int index;
        const char* typed;
        const char* next; // the box after it in the tab's order
        int nextIndex;
        const char* member;
        const char* written;
    } cases[] = {
        {kTabStatus, "txtnviSpaceTemp", 0, "70", "txtnviSetpoint", 0, "nviSpaceTemp", "70.00"},
        {kTabGeneral, "cbonviOccManCmd", -1, "Bypass", "txtnciByPassTime", 2, "nviOccManCmd", "OC_BYPASS"},
        {kTabDeviceSetup, "txtnciSndHrtBt", 3, "12.34", "txtnciRcvHrtBt", 3, "nciSndHrtBt", "12.3"},
    };
    auto& w = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "(" + std::to_string(c.index) + ")");
        w.tabData.setTab(c.tab);
        d.type(c.box, c.index, c.typed);
        w.keyDown(platform::ui::kKeyReturn);
        EXPECT_EQ(focus(), control(c.box, c.index)) << "the key is sent, not acted on in the handler";
        EventLoop::instance().DoEvents();
        EXPECT_EQ(focus(), control(c.next, c.nextIndex));
        EXPECT_EQ(w.control(c.box, c.index).Tag(), "");
        EXPECT_EQ(d.deviceValue(c.member), c.written);
    }
}

TEST_F(WindowKeys, TabToTheKeyHandlerActsAsEnter) {
    auto& w = window();
    // In a box: the Enter it sends is answered with a Tab on the loop's next
    // turn, which moves on and checks the box left.
    w.tabData.setTab(kTabDeviceSetup);
    d.type("txtnciRcvHrtBt", 3, "7.25");
    tabToTheKeyHandler();
    EventLoop::instance().DoEvents();
    EXPECT_EQ(focus(), control("txtnciRcvHrtBt", 3)) << "Enter arrived first, not a Tab";
    EventLoop::instance().DoEvents();
    EXPECT_EQ(focus(), control("txtnciMinOutTm", 3));
    EXPECT_EQ(d.deviceValue("nciRcvHrtBt"), "7.2");

    // On a button the Enter presses it, and the focus stays there.
    w.tabData.setTab(kTabStatus);
    ASSERT_TRUE(w.cmdOneOrTwo.SetFocus());
    const std::string caption = w.cmdOneOrTwo.Caption();
    tabToTheKeyHandler();
    EXPECT_EQ(w.cmdOneOrTwo.Caption(), caption);
    EventLoop::instance().DoEvents();
    EXPECT_NE(w.cmdOneOrTwo.Caption(), caption);
    EXPECT_EQ(focus(), &w.cmdOneOrTwo);
}

} // namespace
