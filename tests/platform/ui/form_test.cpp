/*
 * Exercises the form and control model under the UiTest fixture, whose screen() and eventLoop()
 * the tests read back. A FormHandle builds and loads its form on first dereference, and Unload can
 * be cancelled through QueryUnload. Show and Hide drive Activate and Deactivate, and a modal Show
 * is ended by a timer on the fixture's loop clock. Raised errors are checked by number through
 * errorNumberOf. CountingForm counts loads and traces activation so the tests can check how often
 * and in what order its events fire.
 */
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_handle.h"
#include "platform/ui/text_metrics.h"
#include "platform/ui/ui_errors.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/raised_error.h"

using namespace platform::ui;

namespace {

using test_support::errorNumberOf;

struct CountingForm : Form {
    // The caption is set in the constructor, so every freshly built form starts with "design"; the
    // unload test uses this to tell a new form from the old one.
    CountingForm() : Form("frmCount"), lbl(add<Label>("lblInfo")) {
        lbl.setCaption("design");
        // loads is bumped before onLoad runs, so a hook that reads loads during the first Load
        // already sees 1.
        events().Load = [this] {
            ++loads;
            if (onLoad)
                onLoad();
        };
        events().Activate = [this] { trace.push_back("Activate"); };
        events().Deactivate = [this] { trace.push_back("Deactivate"); };
    }
    Label& lbl;
    int loads = 0;
    // Optional hook called from inside Load; when empty, Load only counts.
    std::function<void()> onLoad;
    std::vector<std::string> trace;
};

using FormTest = UiTest;

// The onLoad hook dereferences the handle again while the form is still loading; it must reach the
// same form with loads at 1 and must not start a second load.
TEST_F(FormTest, FirstReferenceLoadsWithoutShowingAndALoadThatRefersBackLoadsOnce) {
    FormHandle<CountingForm> frm;
    EXPECT_FALSE(frm.loaded());
    int seenDuringLoad = 0;
    frm.setFactory([&] {
        auto f = std::make_unique<CountingForm>();
        f->onLoad = [&] { seenDuringLoad = frm->loads; }; // a reference while loading
        return f;
    });
    // First dereference: the factory above builds the form and it loads here.
    EXPECT_EQ(frm->loads, 1);
    EXPECT_EQ(seenDuringLoad, 1);
    // Loading alone leaves the form hidden.
    EXPECT_FALSE(frm->Visible());
    EXPECT_EQ(screen().loadedForms().size(), 1u);
}

// After Unload the next dereference builds a new CountingForm, so the caption changed before the
// unload is gone and loads is 1 on the new object, not 2.
TEST_F(FormTest, UnloadThenReferenceLoadsAFreshFormWithItsDesignValues) {
    FormHandle<CountingForm> frm;
    frm->lbl.setCaption("changed");
    frm->Unload();
    EXPECT_FALSE(frm.loaded());
    EXPECT_TRUE(screen().loadedForms().empty());
    // This dereference reloads the form; the empty loadedForms check just before it shows the old
    // one was really gone.
    EXPECT_EQ(frm->lbl.Caption(), "design");
    EXPECT_EQ(frm->loads, 1);
}

TEST_F(FormTest, UnloadCanBeCancelled) {
    CountingForm f;
    f.Load();
    // The handler gets a cancel flag by reference and a reason number; setting cancel makes Unload
    // return false and keeps the form loaded.
    f.events().QueryUnload = [](bool& cancel, int) { cancel = true; };
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.Loaded());
}

// Each form logs one Activate and one Deactivate and no repeats, whether b's Show or a's Hide is
// what takes a out of the active slot. After both hides no form is active.
TEST_F(FormTest, ShowActivatesAndHideDeactivates) {
    CountingForm a, b;
    a.Show();
    b.Show();
    a.Hide();
    b.Hide();
    EXPECT_EQ(a.trace, (std::vector<std::string>{"Activate", "Deactivate"}));
    EXPECT_EQ(b.trace, (std::vector<std::string>{"Activate", "Deactivate"}));
    EXPECT_EQ(screen().ActiveForm(), nullptr);
}

// Show(true) keeps running the event loop until the form is hidden. The timer hides it on its
// first tick, so the loop clock reads 500, one interval, when Show returns.
TEST_F(FormTest, ModalShowWaitsYieldingUntilHidden) {
    CountingForm f;
    f.add<Timer>("tmrClose");
    auto& tmr = f.get<Timer>("tmrClose");
    tmr.setInterval(500);
    tmr.setEnabled(true);
    tmr.events().Timer = [&](int) { f.Hide(); };
    f.Show(true);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(eventLoop().nowMs(), 500);
}

// Setting Left while minimized raises kErrCantMoveMinimized. Back in Normal, Move takes left, top,
// width and height, and Top reads the 20 passed.
TEST_F(FormTest, MovingAMinimizedWindowIsRefused) {
    CountingForm f;
    f.Load();
    f.setWindowState(WindowState::Minimized);
    EXPECT_EQ(errorNumberOf([&] { f.setLeft(100); }), kErrCantMoveMinimized);
    f.setWindowState(WindowState::Normal);
    f.Move(10, 20, 3000, 2000);
    EXPECT_EQ(f.Top(), 20);
}

// Elements 1, 3 and 27 make a sparse array. Count is 3, while LBound and UBound are the smallest
// and largest index rather than 0 and Count - 1.
TEST_F(FormTest, ControlArraysHoldSparseIndexesAndMissingOnesRaise340) {
    Form f("frm");
    for (int i : {1, 3, 27})
        f.add<TextBox>("txtCP", i);
    auto& arr = f.array("txtCP");
    EXPECT_EQ(arr.Count(), 3);
    EXPECT_EQ(arr.LBound(), 1);
    EXPECT_EQ(arr.UBound(), 27);
    EXPECT_EQ(arr[3].Index(), 3);
    EXPECT_EQ(errorNumberOf([&] { (void)arr[2]; }), kErrNoSuchArrayElement);
    // A missing index raises the same number whether it is reached through the array or through
    // control(name, index).
    EXPECT_EQ(errorNumberOf([&] { (void)f.control("txtCP", 4); }), kErrNoSuchArrayElement);
    // A name with no control at all raises 438, which is a different number from a missing index.
    EXPECT_EQ(errorNumberOf([&] { (void)f.control("txtNone"); }), 438);
    int clicked = -1;
    // One Click handler serves the whole array and receives the clicked element's Index, 27 here.
    arr.events().Click = [&](int i) { clicked = i; };
    arr[27].raiseClick();
    EXPECT_EQ(clicked, 27);
}

// Held indexes run from 1 up to 70000. The rows probe each held index and its neighbours, plus 0
// and -1, and expect find to return nullptr for a missing index rather than raise.
TEST_F(FormTest, ControlArraysFindEachElementByItsIndexSmallOrLarge) {
    Form f("frm");
    for (int i : {1, 27, 4095, 4096, 70000})
        f.add<TextBox>("txtCP", i);
    struct Row {
        int index;
        bool held;
    };
    const Row rows[] = {{0, false},    {1, true},      {2, false},   {27, true},
                        {4094, false}, {4095, true},   {4096, true}, {5000, false},
                        {70000, true}, {70001, false}, {-1, false}};
    auto& arr = f.array("txtCP");
    for (const Row& row : rows) {
        Control* found = arr.find(row.index);
        // The index is streamed into the failure message so a failing row can be told apart.
        EXPECT_EQ(found != nullptr, row.held) << row.index;
        if (found) {
            EXPECT_EQ(found->Index(), row.index);
        }
    }
}

// Both labels start at Left 1000 and Width 1055, so their right edge is 2055. With AutoSize on,
// the right-aligned label keeps that right edge and grows leftward, while the left-aligned one
// keeps Left 1000. The longer caption gives the wider label, and the height stays 180.
TEST_F(FormTest, AutoSizedLabelKeepsItsAnchorAndReportsTheNewSize) {
    Form f("frm");
    auto& left = f.add<Label>("lblLeft");
    auto& right = f.add<Label>("lblRight");
    Font small{"Arial", 6.75, false, false, false};
    right.setAlignment(Alignment::Right);
    for (Label* l : {&left, &right}) {
        l->setFont(small);
        l->Move(1000, 100, 1055, 180);
        l->setAutoSize(true);
    }
    // Captions are set only after AutoSize is on, so each caption is what resizes its label.
    right.setCaption("Eff.Cool_SP  75.0");
    left.setCaption("73.0 Cool_Off");
    EXPECT_FLOAT_EQ(right.Left() + right.Width(), 2055);
    EXPECT_GT(right.Width(), left.Width());
    EXPECT_FLOAT_EQ(left.Left(), 1000);
    EXPECT_FLOAT_EQ(left.Height(), 180); // an Arial 6.75 point line
}

TEST_F(FormTest, ListBoxAndComboBoxLists) {
    Form f("frm");
    auto& lst = f.add<ListBox>("lst");
    for (auto* s : {"a", "b", "c"})
        lst.AddItem(s);
    // Selecting index 2 ("c") and then removing item 0 shifts the selection to 1, still "c". Only
    // indexes 0 and 1 remain, so setListIndex(2) then raises kErrInvalidPropertyValue.
    lst.setListIndex(2);
    lst.RemoveItem(0);
    EXPECT_EQ(lst.ListIndex(), 1);
    EXPECT_EQ(lst.Text(), "c");
    EXPECT_EQ(errorNumberOf([&] { lst.setListIndex(2); }), kErrInvalidPropertyValue);
    // Removing an item that does not exist raises 5.
    EXPECT_EQ(errorNumberOf([&] { lst.RemoveItem(5); }), 5);
    // Clear empties the list and resets ListIndex to -1.
    lst.Clear();
    EXPECT_EQ(lst.ListCount(), 0);
    EXPECT_EQ(lst.ListIndex(), -1);

    auto& cbo = f.add<ComboBox>("cbo");
    int changes = 0, clicks = 0;
    // Across one setListIndex and two setText calls, the test expects one Click and two Change
    // events.
    cbo.events().Change = [&](int) { ++changes; };
    cbo.events().Click = [&](int) { ++clicks; };
    cbo.AddItem("Master");
    cbo.AddItem("Slave");
    cbo.setListIndex(1);
    EXPECT_EQ(cbo.Text(), "Slave");
    cbo.setText("Null"); // an editable combo takes any text
    EXPECT_EQ(cbo.ListIndex(), -1);
    // A setText that matches an item moves ListIndex to that item; text that matches none leaves
    // it at -1.
    cbo.setText("Master");
    EXPECT_EQ(cbo.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 2);
    // Once the style is DropDownList, setText("Other") raises kErrReadOnlyText.
    cbo.setStyle(ComboBox::Style::DropDownList);
    EXPECT_EQ(errorNumberOf([&] { cbo.setText("Other"); }), kErrReadOnlyText);
}

TEST_F(FormTest, LineEndsPictureDrawingAndTabs) {
    Form f("frm");
    // A Line is placed by its end points. Y2 copies Y1 to make it horizontal, Top then reads Y1
    // (2112.5), and Width is X2 - X1 = 2445 - 2085 = 360.
    auto& ln = f.add<Line>("lnSetpoint", 0);
    ln.setX1(2085);
    ln.setX2(2445);
    ln.setY1(2112.5f);
    ln.setY2(ln.Y1());
    EXPECT_FLOAT_EQ(ln.Top(), 2112.5f);
    EXPECT_FLOAT_EQ(ln.Width(), 360);

    auto& pic = f.add<PictureBox>("pic");
    // Line, Circle and Print each add one entry to drawing(). The circle is entry 1 and, with
    // FillStyle 0 set just before it, is recorded as filled. Cls empties the record.
    pic.Line(0, 0, 100, 100, kBlack);
    pic.setFillStyle(0);
    pic.setFillColor(rgb(0, 255, 0));
    pic.Circle(50, 50, 20, kBlack);
    pic.Print("SP");
    ASSERT_EQ(pic.drawing().size(), 3u);
    EXPECT_TRUE(pic.drawing()[1].filled);
    pic.Cls();
    EXPECT_TRUE(pic.drawing().empty());

    // With the final argument 6, tabs 0 to 5 are valid, so setTab(5) works and setTab(6) raises
    // kErrInvalidPropertyValue.
    auto& tabs = f.add<TabContainer>("tabData", -1, nullptr, -1, 6);
    int previous = -1;
    // TabClick receives the new tab and the previous one; only the previous tab is kept here.
    tabs.events().TabClick = [&](int, int prev) { previous = prev; };
    tabs.setTab(5);
    EXPECT_EQ(previous, 0);
    // Hiding the tab that is current moves the selection back to tab 0.
    tabs.setTabVisible(5, false);
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_EQ(errorNumberOf([&] { tabs.setTab(6); }), kErrInvalidPropertyValue);
}

} // namespace
