// A handler run from the loop changes what the window shows; the widgets
// take the end result once the handler is over, and a change that ends where
// it began (a lamp shown while a device is read and hidden again, a part
// painted one colour and then back) neither touches nor repaints them.

#include "platform/ui/controls.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace platform::ui;
using platform::ui::qt::QtFrontEnd;

namespace {

// Green is where the value label and the shape start and red is the graph line's colour; the rows
// switch between the two.
constexpr Color kGreen = rgb(0, 255, 0);
constexpr Color kRed = rgb(255, 0, 0);

// The lamp starts hidden, the value green, the shape filled green and the graph drawn as one red
// line. Each row changes one control away from this start and, in some rows, back to it. tmrPoll
// gets its interval and handler only in tick.
struct LampForm : Form {
    LampForm() : Form("frmLamps") {
        Move(0, 0, 6000, 4000);
        lamp = &add<Label>("lblLamp");
        lamp->Move(120, 120, 1500, 300);
        lamp->setCaption("traffic");
        lamp->setVisible(false);
        value = &add<Label>("lblValue");
        value->Move(120, 600, 1500, 300);
        value->setCaption("72.5");
        value->setForeColor(kGreen);
        shp = &add<Shape>("shpCompressor");
        shp->Move(2000, 120, 900, 900);
        shp->setFillStyle(0);
        shp->setFillColor(kGreen);
        pic = &add<PictureBox>("picGraph");
        pic->Move(3000, 120, 2500, 2000);
        drawGraph(kRed);
        add<Timer>("tmrPoll");
    }
    // Clears the picture and draws one horizontal line, so calling it with the same colour
    // reproduces the same drawing.
    void drawGraph(Color c) {
        pic->Cls();
        pic->Line(100, 100, 2000, 100, c);
    }
    Label* lamp;
    Label* value;
    Shape* shp;
    PictureBox* pic;
};

// Counts the events a widget receives.
struct EventCounter : QObject {
    // Count per event type. Returning false lets each event go on to the widget, so counting
    // changes nothing.
    std::map<QEvent::Type, int> seen;
    bool eventFilter(QObject*, QEvent* e) override {
        ++seen[e->type()];
        return false;
    }
};

class DeferredLooksTest : public ::testing::Test {
  protected:
    DeferredLooksTest() {
        QtFrontEnd::ensureApplication();
        screen().reset();
        eventLoop().reset();
        frontEnd = std::make_unique<QtFrontEnd>();
        form.Show();
        // Lets Qt finish painting the newly shown form before any test counts events.
        settle();
    }
    ~DeferredLooksTest() override {
        form.Unload();
        frontEnd.reset();
        eventLoop().reset();
        screen().reset();
    }
    // Lets Qt paint what is pending.
    static void settle() {
        // Several passes are made because one pass can post events that only the next one handles.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // Runs `handler` as one tick of the form's timer, dispatched from Qt's
    // own loop as the program runs it, then lets Qt paint.
    void tick(const std::function<void()>& handler) {
        // The handler replaces any earlier one on each call, so every tick runs only the code
        // given. The wait blocks in Qt for up to 50 ms at a time and gives up after 2 s.
        // ASSERT_TRUE then fails the test, and returns from tick, if the tick never came.
        auto& tmr = form.get<Timer>("tmrPoll");
        bool ran = false;
        tmr.events().Timer = [&](int) {
            // The timer is disabled before the handler runs so that it fires exactly once.
            tmr.setEnabled(false);
            handler();
            ran = true;
        };
        tmr.setInterval(1);
        tmr.setEnabled(true);
        QElapsedTimer limit;
        limit.start();
        while (!ran && limit.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_TRUE(ran);
        settle();
    }
    QWidget* widget(const Control& c) const { return frontEnd->widgetOf(c); }

    std::unique_ptr<QtFrontEnd> frontEnd;
    LampForm form;
};

// Each row changes one control inside a single tick and lists the Show and Hide counts, whether
// any Paint happened, and the PaletteChange count its widget must see. A change undone within the
// tick expects none at all. Showing expects one Show and a paint, a new fore colour a palette
// change and a paint, and a new fill or drawing only a paint.
TEST_F(DeferredLooksTest, AWidgetTakesOnlyTheEndOfATicksChanges) {
    struct Row {
        const char* what;
        std::function<Control*(LampForm&)> control;
        std::function<void(LampForm&)> handler;
        int shows, hides, paints, paletteChanges;
    };
    const Row rows[] = {
        {"lamp shown and hidden again", [](LampForm& f) { return f.lamp; },
         [](LampForm& f) {
             f.lamp->setVisible(true);
             f.lamp->setVisible(false);
         },
         0, 0, 0, 0},
        {"lamp shown", [](LampForm& f) { return f.lamp; }, [](LampForm& f) { f.lamp->setVisible(true); }, 1,
         0, 1, 0},
        {"value coloured red and green again", [](LampForm& f) { return f.value; },
         [](LampForm& f) {
             f.value->setForeColor(kRed);
             f.value->setForeColor(kGreen);
         },
         0, 0, 0, 0},
        {"value coloured red", [](LampForm& f) { return f.value; },
         [](LampForm& f) { f.value->setForeColor(kRed); }, 0, 0, 1, 1},
        {"compressor filled red and green again", [](LampForm& f) { return f.shp; },
         [](LampForm& f) {
             f.shp->setFillColor(kRed);
             f.shp->setFillColor(kGreen);
         },
         0, 0, 0, 0},
        {"compressor filled red", [](LampForm& f) { return f.shp; },
         [](LampForm& f) { f.shp->setFillColor(kRed); }, 0, 0, 1, 0},
        {"graph cleared and drawn the same", [](LampForm& f) { return f.pic; },
         [](LampForm& f) { f.drawGraph(kRed); }, 0, 0, 0, 0},
        {"graph drawn in another colour", [](LampForm& f) { return f.pic; },
         [](LampForm& f) { f.drawGraph(kGreen); }, 0, 0, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh counter is installed for each row and removed after its tick, so rows never add
        // to each other's counts.
        QWidget* w = widget(*row.control(form));
        EventCounter counter;
        w->installEventFilter(&counter);
        tick([&] { row.handler(form); });
        w->removeEventFilter(&counter);
        EXPECT_EQ(counter.seen[QEvent::Show], row.shows);
        EXPECT_EQ(counter.seen[QEvent::Hide], row.hides);
        // Paint is compared only as happened or not, since one change can lead to more than one
        // paint.
        EXPECT_EQ(counter.seen[QEvent::Paint] > 0 ? 1 : 0, row.paints);
        EXPECT_EQ(counter.seen[QEvent::PaletteChange], row.paletteChanges);
        // Whatever the events, the widget must end up visible exactly when the model control is.
        EXPECT_EQ(w->isVisibleTo(frontEnd->windowOf(form)), row.control(form)->Visible());
    }
    // The last value row is not undone, so the widget's WindowText stays red; the palette, not
    // only the events, carries the final change.
    EXPECT_EQ(widget(*form.value)->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(255, 0, 0));
}

// While a DeferredLooks object is alive in the block, changes are held back from the widgets as
// they are in a handler run from the loop. DoEvents inside it hands what is held to the widgets
// before Qt paints. Leaving the block applies the rest.
TEST_F(DeferredLooksTest, WhatAHandlerKeptBackIsShownBeforeQtGetsToPaint) {
    QWidget* lamp = widget(*form.lamp);
    QWidget* window = frontEnd->windowOf(form);
    bool hiddenInside = false, shownByTheWait = false;
    {
        qt::DeferredLooks handler;
        form.lamp->setVisible(true);
        hiddenInside = !lamp->isVisibleTo(window);
        // A wait inside the handler (DoEvents, a message box) lets Qt paint.
        eventLoop().DoEvents();
        shownByTheWait = lamp->isVisibleTo(window);
        // The lamp is hidden again before the block ends, so the widget must end hidden.
        form.lamp->setVisible(false);
    }
    EXPECT_TRUE(hiddenInside);
    EXPECT_TRUE(shownByTheWait);
    EXPECT_FALSE(lamp->isVisibleTo(window));
}

// With no DeferredLooks alive, setVisible reaches the widget at once, and the unrelated fill
// change in between does not hold back the next one.
TEST_F(DeferredLooksTest, AChangeOutsideAnyHandlerReachesTheWidgetAtOnce) {
    form.lamp->setVisible(true);
    EXPECT_TRUE(widget(*form.lamp)->isVisibleTo(frontEnd->windowOf(form)));
    form.shp->setFillColor(kRed);
    form.lamp->setVisible(false);
    EXPECT_FALSE(widget(*form.lamp)->isVisibleTo(frontEnd->windowOf(form)));
}

} // namespace
