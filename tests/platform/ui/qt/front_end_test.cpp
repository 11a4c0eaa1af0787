/*
 * Drives the Qt front end with a form that holds one control of each kind. It checks that model
 * state reaches the widgets and that input on the widgets reaches the model. Each test makes sure
 * a QApplication exists, resets the screen and event-loop models and creates a QtFrontEnd, which
 * gives the form its window when the form is shown or loaded. Teardown unloads the form, if still
 * loaded, before destroying the front end. Other tests cover PNG rendering, window lifetime on
 * unload, plain-text display, focus and Validate, Qt message boxes, and how the program's loop
 * sleeps and wakes inside Qt's.
 */
#include "platform/ui/controls.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"
#include "tests/support/temp_root.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace platform::ui;
using platform::ui::qt::QtFrontEnd;

namespace {

// A form holding one control of every kind.
struct EveryControlForm : Form {
    // The label caption holds markup-like text and an ampersand for the plain-text test. The frame
    // and the tab container receive child labels through add's container argument, and for the
    // tabs also a tab number. The picture box is drawn into before any widget exists.
    EveryControlForm() : Form("frmAll") {
        setCaption("All controls");
        Move(0, 0, 9000, 7200);
        auto& mnu = add<Menu>("mnuHelp");
        mnu.setCaption("&Help");
        add<Menu>("mnuAbout").setCaption("&About");
        get<Menu>("mnuAbout").setParentMenu(&mnu);

        lbl = &add<Label>("lblTitle");
        lbl->Move(120, 120, 3000, 300);
        lbl->setCaption("<b>not bold</b> & plain");
        lbl->setForeColor(rgb(0, 0, 255));

        txt = &add<TextBox>("txtValue");
        txt->Move(120, 480, 1500, 300);
        txt->setText("72.5");

        cbo = &add<ComboBox>("cboMode");
        cbo->Move(1800, 480, 1500, 315);
        cbo->AddItem("HVAC_AUTO");
        cbo->AddItem("HVAC_HEAT");
        cbo->setListIndex(0);

        lst = &add<ListBox>("lstLog");
        lst->Move(120, 900, 3000, 1200);
        for (auto* s : {"first", "second", "third"})
            lst->AddItem(s);
        lst->setListIndex(2);

        cmd = &add<CommandButton>("cmdGo");
        cmd->Move(3300, 900, 1215, 375);
        cmd->setCaption("&Go");
        cmd->events().Click = [this](int) { ++clicks; };

        fra = &add<Frame>("fraRange");
        fra->Move(4700, 120, 4000, 2000);
        fra->setCaption("Range");
        auto& inFrame = add<Label>("lblInFrame", -1, fra);
        inFrame.Move(200, 300, 2000, 255);
        inFrame.setCaption("inside the frame");

        pic = &add<PictureBox>("picGraph");
        pic->Move(120, 2300, 3000, 2000);
        pic->setBackColor(rgb(224, 224, 224));
        // These drawings are made in the model before Show, so the front end has to replay the
        // recorded drawing. The circle's centre at 1500, 1000 twips is 100, 66 pixels, the point
        // the PNG test samples.
        pic->Line(100, 100, 2800, 100, rgb(255, 0, 0));
        pic->setFillStyle(0);
        pic->setFillColor(rgb(0, 255, 0));
        pic->Circle(1500, 1000, 400, kBlack);
        pic->Box(200, 1500, 900, 1800, rgb(0, 0, 255), true);
        pic->setCurrentX(1200);
        pic->setCurrentY(1500);
        pic->Print("SP 72.5");

        shp = &add<Shape>("shpCompressor");
        shp->Move(3300, 2300, 900, 900);
        shp->setShape(Shape::Kind::Circle);
        shp->setFillStyle(0);
        shp->setFillColor(rgb(0, 255, 0));

        ln = &add<Line>("lnScale");
        ln->setX1(4400);
        ln->setY1(2300);
        ln->setX2(4400);
        ln->setY2(4300);
        ln->setBorderWidth(2);

        add<Timer>("tmrPoll").setInterval(1000);

        // Two tabs: lblStatus goes on tab 0 and lblGeneral on tab 1 through add's fourth argument.
        tabs = &add<TabContainer>("tabData", -1, nullptr, -1, 2);
        tabs->Move(4700, 2300, 4000, 2500);
        tabs->setTabCaption(0, "Status");
        tabs->setTabCaption(1, "General");
        auto& onTab0 = add<Label>("lblStatus", -1, tabs, 0);
        onTab0.Move(200, 600, 2000, 255);
        onTab0.setCaption("status tab");
        tabLabel1 = &add<Label>("lblGeneral", -1, tabs, 1);
        tabLabel1->Move(200, 600, 2000, 255);
        tabLabel1->setCaption("general tab");
    }
    Label* lbl;
    TextBox* txt;
    ComboBox* cbo;
    ListBox* lst;
    CommandButton* cmd;
    Frame* fra;
    PictureBox* pic;
    Shape* shp;
    Line* ln;
    TabContainer* tabs;
    // Kept so the tab-render test can check this label is visible on tab 1.
    Label* tabLabel1;
    int clicks = 0;
};

// Samples every second row and column, a quarter of the pixels, which is enough to tell a drawn
// form from a blank one.
int distinctColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class FrontEndTest : public ::testing::Test {
  protected:
    FrontEndTest() {
        QtFrontEnd::ensureApplication();
        screen().reset();
        eventLoop().reset();
        frontEnd = std::make_unique<QtFrontEnd>();
    }
    ~FrontEndTest() override {
        // Some tests unload the form themselves, so it is unloaded here only when still loaded.
        if (form.Loaded())
            form.Unload();
        frontEnd.reset();
        eventLoop().reset();
        screen().reset();
    }
    // Temporary directory for the PNG files the render tests write.
    test_support::TempRoot root;
    std::unique_ptr<QtFrontEnd> frontEnd;
    EveryControlForm form;
};

TEST_F(FrontEndTest, RendersEveryControlTypeToAPngThatIsNotBlank) {
    form.Show();
    auto path = (root.path() / "all.png").string();
    // WSHP_KEEP_SCREENSHOT, when set, names a path where the picture is written and kept instead.
    if (const char* keep = std::getenv("WSHP_KEEP_SCREENSHOT"))
        path = keep;
    ASSERT_TRUE(platform::ui::qt::renderFormToPng(*frontEnd, form, path));
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
    // A width over 400 pixels and more than 8 sampled colours show the form was actually drawn.
    EXPECT_GT(distinctColours(image), 8);
    // The filled green circle of the picture box is painted.
    QWidget* pic = frontEnd->widgetOf(*form.pic);
    // Maps the circle centre from picture-box pixels to window coordinates, the coordinates the
    // test reads the image in.
    QPoint centre = pic->mapTo(frontEnd->windowOf(form), QPoint(100, 66));
    EXPECT_EQ(QColor(image.pixel(centre)), QColor(0, 255, 0));
}

// The form is only loaded, never shown. renderTabToPng selects tab 1 in the model and makes that
// tab's label visible, then renders just the 4000-twip container: 4000 / 15 = 266.7, read as 267
// pixels.
TEST_F(FrontEndTest, RendersOneTabOfAHiddenForm) {
    form.Load();
    auto path = (root.path() / "tab.png").string();
    ASSERT_TRUE(platform::ui::qt::renderTabToPng(*frontEnd, form, *form.tabs, 1, path));
    EXPECT_EQ(form.tabs->Tab(), 1);
    EXPECT_TRUE(frontEnd->widgetOf(*form.tabLabel1)->isVisibleTo(frontEnd->widgetOf(*form.tabs)));
    QImage image(QString::fromStdString(path));
    EXPECT_EQ(image.width(), 267); // 4000 twips
    EXPECT_GT(distinctColours(image), 3);
}

// Left 120, top 480, width 1500 and height 300 twips give 8, 32, 100, 20 pixels at 15 twips per
// pixel. After Move to 1500, 1500, 3000, 450 the widget follows at once to 100, 100, 200, 30.
TEST_F(FrontEndTest, WidgetsStandAtTheModelPositionAndFollowIt) {
    form.Show();
    QWidget* w = frontEnd->widgetOf(*form.txt);
    EXPECT_EQ(w->geometry(), QRect(8, 32, 100, 20));
    form.txt->Move(1500, 1500, 3000, 450);
    EXPECT_EQ(w->geometry(), QRect(100, 100, 200, 30));
    form.txt->setVisible(false);
    EXPECT_FALSE(w->isVisibleTo(frontEnd->windowOf(form)));
}

TEST_F(FrontEndTest, ListWidgetFollowsAppendsTrimsAndRefills) {
    form.Show();
    auto* list = static_cast<QListWidget*>(frontEnd->widgetOf(*form.lst));
    form.lst->Clear();
    for (int i = 1; i <= 12; ++i) {
        form.lst->AddItem("line " + std::to_string(i));
        while (form.lst->ListCount() > 10)
            form.lst->RemoveItem(0);
        form.lst->setListIndex(form.lst->ListCount() - 1);
    }
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(0)->text(), "line 3");
    EXPECT_EQ(list->item(9)->text(), "line 12");
    EXPECT_EQ(list->currentRow(), 9);
    form.lst->AddItem("inserted", 4);
    ASSERT_EQ(list->count(), 11);
    EXPECT_EQ(list->item(4)->text(), "inserted");
    EXPECT_EQ(list->item(5)->text(), "line 7");
    // A pick in the widget is a pick in the model.
    list->setCurrentRow(2);
    EXPECT_EQ(form.lst->ListIndex(), 2);
}

// Closing the window goes through QueryUnload with reason 1. A cancel keeps the form loaded and
// the window in place. Accepting unloads the form, after which windowOf returns nullptr.
TEST_F(FrontEndTest, TheCloseBoxAsksTheModelWhichMayRefuse) {
    form.Show();
    bool refuse = true;
    int reasonSeen = -1;
    form.events().QueryUnload = [&](bool& cancel, int reason) {
        reasonSeen = reason;
        cancel = refuse;
    };
    frontEnd->windowOf(form)->close();
    EXPECT_EQ(reasonSeen, 1);
    EXPECT_TRUE(form.Loaded());
    refuse = false;
    frontEnd->windowOf(form)->close();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(frontEnd->windowOf(form), nullptr);
    QCoreApplication::processEvents(); // the detached window goes
}

// Show and Unload repeated with no Qt event loop must still delete each window at once. QPointer
// turns null when its QObject is destroyed, and the count of top-level widgets must end where it
// started.
TEST_F(FrontEndTest, AFormUnloadedByTheProgramFreesItsWindowAtOnce) {
    const auto before = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 3; ++i) {
        form.Show();
        QPointer<QWidget> window = frontEnd->windowOf(form);
        ASSERT_TRUE(window);
        form.Unload();
        // No Qt loop runs here, as in a benchmark or a headless run.
        EXPECT_TRUE(window.isNull());
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

// Unload runs from inside the button's own Click, so the window is still present when click()
// returns; deleteRetiredWindows is what finally frees it.
TEST_F(FrontEndTest, AFormUnloadedByItsOwnButtonGoesOnceTheClickIsOver) {
    form.Show();
    form.cmd->events().Click = [&](int) { form.Unload(); };
    QPointer<QWidget> window = frontEnd->windowOf(form);
    static_cast<QPushButton*>(frontEnd->widgetOf(*form.cmd))->click();
    EXPECT_FALSE(form.Loaded());
    // The button was inside its own click: the window waits for the next turn.
    platform::ui::qt::deleteRetiredWindows();
    EXPECT_TRUE(window.isNull());
}

// The label must use Qt::PlainText so "<b>" shows literally. The tooltip is HTML-escaped and
// wrapped in a paragraph that keeps white space, so its markup shows as text too.
TEST_F(FrontEndTest, TextsAreShownAsPlainTextNeverMarkup) {
    form.Show();
    auto* label = static_cast<QLabel*>(frontEnd->widgetOf(*form.lbl));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "<b>not bold</b> & plain");
    form.lbl->setToolTipText("<i>x</i>");
    EXPECT_EQ(label->toolTip(), "<p style='white-space:pre'>&lt;i&gt;x&lt;/i&gt;</p>");
}

// A real key press and release for "0" are sent to the line edit with the cursor at the end, so
// "72.5" becomes "72.50" in the model with exactly one Change.
TEST_F(FrontEndTest, AClickedButtonAndTypedTextReachTheModel) {
    form.Show();
    static_cast<QPushButton*>(frontEnd->widgetOf(*form.cmd))->click();
    EXPECT_EQ(form.clicks, 1);

    int changes = 0;
    form.txt->events().Change = [&](int) { ++changes; };
    form.txt->SetFocus();
    auto* edit = static_cast<QLineEdit*>(frontEnd->widgetOf(*form.txt));
    edit->setCursorPosition(edit->text().size());
    for (QChar c : QString("0")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
    EXPECT_EQ(form.txt->Text(), "72.50");
    EXPECT_EQ(changes, 1);
    // And the model's texts go back to the widget.
    form.txt->setText("65.0");
    EXPECT_EQ(edit->text(), "65.0");
}

// The widgets pass what the user types or picks as the user's edit; what the
// program writes is none, also when the front end shows it.
TEST_F(FrontEndTest, TypingAndPickingReachTheModelAsTheUsersEdits) {
    form.Show();
    auto typeInto = [](QWidget* w, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    };
    form.txt->SetFocus();
    auto* edit = static_cast<QLineEdit*>(frontEnd->widgetOf(*form.txt));
    // A program write through setText leaves userEdited false even while the box has focus. A
    // typed key sets it, and the next program write clears it again.
    form.txt->setText("65.0");
    EXPECT_FALSE(form.txt->userEdited());
    edit->setCursorPosition(edit->text().size());
    typeInto(edit, Qt::Key_5, "5");
    EXPECT_EQ(form.txt->Text(), "65.05");
    EXPECT_TRUE(form.txt->userEdited());
    form.txt->setText("70.0");
    EXPECT_EQ(edit->text(), "70.0");
    EXPECT_FALSE(form.txt->userEdited());

    form.cbo->SetFocus();
    auto* combo = static_cast<QComboBox*>(frontEnd->widgetOf(*form.cbo));
    // Emitting activated(1) acts as the user picking item 1. The program's setListIndex clears the
    // flag, and typing into the combo's line edit sets it again, appending to HVAC_AUTO.
    Q_EMIT combo->activated(1);
    EXPECT_EQ(form.cbo->Text(), "HVAC_HEAT");
    EXPECT_TRUE(form.cbo->userEdited());
    form.cbo->setListIndex(0);
    EXPECT_FALSE(form.cbo->userEdited());
    ASSERT_NE(combo->lineEdit(), nullptr);
    combo->lineEdit()->setCursorPosition(combo->lineEdit()->text().size());
    typeInto(combo->lineEdit(), Qt::Key_X, "X");
    EXPECT_EQ(form.cbo->Text(), "HVAC_AUTOX");
    EXPECT_TRUE(form.cbo->userEdited());
}

// A Tab key press on the text box's widget moves ActiveControl to the combo, the control added
// right after it. Validate, LostFocus and GotFocus fire in that order.
TEST_F(FrontEndTest, TabKeyMovesTheFocusThroughTheModel) {
    form.Show();
    std::vector<std::string> trace;
    form.txt->events().Validate = [&](int, bool&) { trace.push_back("Validate"); };
    form.txt->events().LostFocus = [&](int) { trace.push_back("LostFocus"); };
    form.cbo->events().GotFocus = [&](int) { trace.push_back("GotFocus"); };
    form.txt->SetFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(frontEnd->widgetOf(*form.txt), &tab);
    EXPECT_EQ(form.ActiveControl(), form.cbo);
    EXPECT_EQ(trace, (std::vector<std::string>{"Validate", "LostFocus", "GotFocus"}));
}

// A mouse-reason FocusIn sent to the combo first asks the text box's Validate. A cancel keeps the
// focus on the text box and fires nothing else. The same event sent again, now accepted, runs
// LostFocus and then GotFocus.
TEST_F(FrontEndTest, AFocusTakenByTheMouseGoesThroughValidateWhichMayKeepIt) {
    form.Show();
    std::vector<std::string> trace;
    bool refuse = true;
    form.txt->events().Validate = [&](int, bool& cancel) {
        trace.push_back("Validate");
        cancel = refuse;
    };
    form.txt->events().LostFocus = [&](int) { trace.push_back("LostFocus"); };
    form.cbo->events().GotFocus = [&](int) { trace.push_back("GotFocus"); };
    form.txt->SetFocus();
    QWidget* combo = frontEnd->widgetOf(*form.cbo);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(combo, &in);
    EXPECT_EQ(form.ActiveControl(), form.txt);
    EXPECT_EQ(trace, (std::vector<std::string>{"Validate"}));

    refuse = false;
    QApplication::sendEvent(combo, &in);
    EXPECT_EQ(form.ActiveControl(), form.cbo);
    EXPECT_EQ(trace, (std::vector<std::string>{"Validate", "Validate", "LostFocus", "GotFocus"}));
}

TEST_F(FrontEndTest, APickedTabAndAMouseMoveReachTheModel) {
    form.Show();
    int previousSeen = -1;
    form.tabs->events().TabClick = [&](int, int previousTab) { previousSeen = previousTab; };
    // The tab widget's own QTabBar is picked on directly, as a user's tab click would be.
    auto* bar = frontEnd->widgetOf(*form.tabs)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    bar->setCurrentIndex(1);
    EXPECT_EQ(form.tabs->Tab(), 1);
    // The pick reaches the model's Tab, and TabClick reports the previous tab, 0.
    EXPECT_EQ(previousSeen, 0);

    // Positions reach the handler in twips, relative to the control.
    float seenX = -1, seenY = -1;
    int seenButton = -1;
    form.pic->events().MouseMove = [&](int, int button, int, float x, float y) {
        seenButton = button;
        seenX = x;
        seenY = y;
    };
    QWidget* pic = frontEnd->widgetOf(*form.pic);
    // Local position 10, 20 pixels reaches the handler as 150, 300 twips, 15 per pixel. The left
    // button held during the move is passed as the buttons argument, not the event's button, and
    // arrives as kLeftButton.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), pic->mapToGlobal(QPointF(10, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &move);
    EXPECT_EQ(seenButton, kLeftButton);
    EXPECT_EQ(seenX, 150);
    EXPECT_EQ(seenY, 300);
}

// MsgBox shows a real QMessageBox and runs a loop while it is open, so the 10 ms timer keeps
// ticking. The fifth tick clicks No on the active modal box, and that becomes MsgBox's return
// value.
TEST_F(FrontEndTest, QtMessageBoxLetsTimersRunAndReturnsTheClickedButton) {
    form.Load();
    auto& tmr = form.get<Timer>("tmrPoll");
    int ticks = 0;
    tmr.setInterval(10);
    tmr.setEnabled(true);
    tmr.events().Timer = [&](int) {
        if (++ticks == 5)
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
    };
    MsgBoxResult answer = MsgBox("Switch to OnNet?", vbYesNo | vbQuestion, "Title");
    EXPECT_EQ(answer, MsgBoxResult::No);
    EXPECT_GE(ticks, 5);
}

// Runs Qt's own loop, as the program idles in it, until done() or a second.
template <class Done> void runQtLoopUntil(Done done) {
    // Polls done() every 5 ms and quits when it returns true. The one-shot at 1000 ms quits the
    // loop regardless, so a wait for something that never happens ends instead of hanging.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// A 400 ms timer is armed and Qt's loop runs for 300 ms. No tick is due, so pumpCount may grow by
// at most 2, showing the program's loop is not being polled. Running on until the first tick must
// then give exactly one.
TEST_F(FrontEndTest, AnIdleLoopSleepsUntilItsTimerIsDue) {
    form.Load();
    auto& tmr = form.get<Timer>("tmrPoll");
    int ticks = 0;
    tmr.events().Timer = [&](int) { ++ticks; };
    tmr.setInterval(400);
    tmr.setEnabled(true);
    const auto before = frontEnd->pumpCount();
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, 0);
    EXPECT_LE(frontEnd->pumpCount() - before, 2u) << "our loop was dispatched with nothing due";
    runQtLoopUntil([&] { return ticks > 0; });
    EXPECT_EQ(ticks, 1);
}

// With the timer disabled, nothing of the program's loop is due. After 20 ms a Qt one-shot posts a
// task and arms a 10 ms timer from Qt's side. Both must run, which shows that either a post or a
// newly armed timer wakes the sleeping loop.
TEST_F(FrontEndTest, APostOrATimerArmedFromQtsSideWakesOurSleepingLoop) {
    form.Load();
    bool posted = false;
    int ticks = 0;
    auto& tmr = form.get<Timer>("tmrPoll");
    tmr.events().Timer = [&](int) { ++ticks; };
    tmr.setEnabled(false);
    // Nothing of ours is due: our loop sleeps until something wakes it.
    QApplication::processEvents();
    QTimer::singleShot(20, [&] {
        eventLoop().post([&] { posted = true; });
        tmr.setInterval(10);
        tmr.setEnabled(true);
    });
    runQtLoopUntil([&] { return posted && ticks > 0; });
    EXPECT_TRUE(posted);
    EXPECT_GT(ticks, 0);
}

} // namespace
