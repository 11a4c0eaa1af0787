/*
 * Exercises focus and keyboard handling on a shown form whose events all write to a trace. It
 * covers the order Validate, LostFocus, GotFocus on a focus move, cancelled validation, and which
 * controls can take the focus. It also covers Tab navigation, the KeyPreview order of form and
 * control key events, and typing into boxes. SendKeys keystrokes are queued until the loop runs.
 * Other tests cover the default button and the mark that tells the user's edits from the program's
 * writes.
 */
#include "platform/runtime/platform_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "tests/platform/ui/ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform::ui;

namespace {

// A form with three boxes of one array, a button and a tab container whose
// second tab holds another box; every event is written to a trace.
struct EditForm : Form {
    // The txtCP array has elements 1, 2 and 5. txtOther sits on the second tab (tab 1) of a
    // two-tab container, and cboMode has two items.
    EditForm() : Form("frmEdit") {
        for (int i : {1, 2, 5})
            add<TextBox>("txtCP", i);
        cmdOK = &add<CommandButton>("cmdOK");
        tabs = &add<TabContainer>("tabData", -1, nullptr, -1, 2);
        txtOther = &add<TextBox>("txtOther", -1, tabs, 1);
        cboMode = &add<ComboBox>("cboMode");
        cboMode->AddItem("Auto");
        cboMode->AddItem("Off");
        auto& ev = array("txtCP").events();
        // Validate cancels the focus move whenever cancelValidate is set.
        ev.Validate = [this](int i, bool& cancel) {
            trace.push_back("Validate " + std::to_string(i));
            cancel = cancelValidate;
        };
        ev.LostFocus = [this](int i) { trace.push_back("LostFocus " + std::to_string(i)); };
        ev.GotFocus = [this](int i) { trace.push_back("GotFocus " + std::to_string(i)); };
        ev.KeyDown = [this](int i, int& key, int) {
            trace.push_back("KeyDown " + std::to_string(i) + " " + std::to_string(key));
        };
        ev.KeyPress = [this](int i, int& a) {
            trace.push_back("KeyPress " + std::to_string(i) + " " + std::to_string(a));
        };
        ev.Change = [this](int i) { trace.push_back("Change " + std::to_string(i)); };
        cmdOK->events().Click = [this](int) { trace.push_back("Click cmdOK"); };
        // The form-level KeyDown sets 'Q' to 0, which keeps the key from reaching the control's
        // KeyDown.
        events().KeyDown = [this](int& key, int) {
            trace.push_back("Form KeyDown " + std::to_string(key));
            if (key == 'Q')
                key = 0;
        };
        events().KeyPress = [this](int& a) { trace.push_back("Form KeyPress " + std::to_string(a)); };
    }
    TextBox& box(int i) { return get<TextBox>("txtCP", i); }

    CommandButton* cmdOK;
    TabContainer* tabs;
    TextBox* txtOther;
    ComboBox* cboMode;
    bool cancelValidate = false;
    std::vector<std::string> trace;
};

class FocusTest : public UiTest {
  protected:
    // KeyPreview is set so the form sees each key first. Show then focuses the first control, and
    // the trace is cleared so each test starts with an empty trace.
    FocusTest() {
        form.setKeyPreview(true);
        form.Show();
        form.trace.clear();
    }
    EditForm form;
};

TEST_F(FocusTest, ShowPutsTheFocusOnTheFirstControlInTabOrder) {
    EXPECT_EQ(form.ActiveControl(), &form.box(1));
    EXPECT_TRUE(form.isActive());
}

TEST_F(FocusTest, FocusMoveRaisesValidateThenLostFocusThenGotFocus) {
    // SetFocus returns true when the focus actually moved.
    EXPECT_TRUE(form.box(5).SetFocus());
    EXPECT_EQ(form.trace, (std::vector<std::string>{"Validate 1", "LostFocus 1", "GotFocus 5"}));
    EXPECT_EQ(form.ActiveControl(), &form.box(5));
}

TEST_F(FocusTest, CancelledValidateKeepsTheFocus) {
    form.cancelValidate = true;
    // A cancelled Validate makes SetFocus return false, with no LostFocus or GotFocus.
    EXPECT_FALSE(form.box(2).SetFocus());
    EXPECT_EQ(form.trace, (std::vector<std::string>{"Validate 1"}));
    EXPECT_EQ(form.ActiveControl(), &form.box(1));
}

TEST_F(FocusTest, TargetThatCausesNoValidationSkipsValidate) {
    // It is the target's CausesValidation that decides, so box 1's Validate is not raised.
    form.box(2).setCausesValidation(false);
    form.box(2).SetFocus();
    EXPECT_EQ(form.trace, (std::vector<std::string>{"LostFocus 1", "GotFocus 2"}));
}

TEST_F(FocusTest, ControlsOfAHiddenTabOrHiddenOrDisabledCannotTakeTheFocus) {
    EXPECT_FALSE(form.txtOther->canTakeFocus());
    // Setting the focus on a control that cannot take it raises a PlatformError.
    EXPECT_THROW(form.txtOther->SetFocus(), platform::runtime::PlatformError);
    form.box(2).setEnabled(false);
    form.box(5).setVisible(false);
    // Tab skips disabled box 2, hidden box 5 and txtOther on the hidden tab, and lands on cmdOK.
    form.keyDown(kKeyTab);
    EXPECT_EQ(form.ActiveControl(), form.cmdOK);
    // Once its tab is shown, txtOther can take the focus.
    form.tabs->setTab(1);
    EXPECT_TRUE(form.txtOther->canTakeFocus());
}

TEST_F(FocusTest, TabMovesTheFocusAndNeverReachesAKeyHandler) {
    form.keyDown(kKeyTab);
    EXPECT_EQ(form.ActiveControl(), &form.box(2));
    form.keyDown(kKeyTab, kShiftMask);
    EXPECT_EQ(form.ActiveControl(), &form.box(1));
    for (auto& line : form.trace)
        EXPECT_EQ(line.find("KeyDown"), std::string::npos) << line;
}

TEST_F(FocusTest, KeyPreviewShowsTheKeyToTheFormFirstAndAZeroedKeyStops) {
    form.keyDown('A');
    form.keyDown('Q');
    // 'A' reaches the form and then box 1. 'Q' is zeroed by the form, so box 1 never sees it.
    EXPECT_EQ(form.trace, (std::vector<std::string>{"Form KeyDown 65", "KeyDown 1 65", "Form KeyDown 81"}));
    form.trace.clear();
    form.setKeyPreview(false);
    form.keyDown('A');
    EXPECT_EQ(form.trace, (std::vector<std::string>{"KeyDown 1 65"}));
}

TEST_F(FocusTest, TypedCharactersReachTheBoxAfterKeyPress) {
    // Each character goes through the form's KeyPress and then the box's, is appended to the text,
    // and raises Change.
    form.keyPress('7');
    form.keyPress('2');
    EXPECT_EQ(form.box(1).Text(), "72");
    EXPECT_EQ(form.trace, (std::vector<std::string>{"Form KeyPress 55", "KeyPress 1 55", "Change 1",
                                                    "Form KeyPress 50", "KeyPress 1 50", "Change 1"}));
    // A locked box keeps its text when a key is typed.
    form.box(1).setLocked(true);
    form.keyPress('3');
    EXPECT_EQ(form.box(1).Text(), "72");
}

// Without a default button Enter is a key like any other: it moves nothing.
TEST_F(FocusTest, SentKeystrokeIsQueuedAndReachesEveryKeyHandler) {
    form.SendKeys("{ENTER}");
    EXPECT_TRUE(form.trace.empty()); // nothing happens before the loop runs
    DoEvents();
    EXPECT_EQ(form.ActiveControl(), &form.box(1));
    // Both KeyDown and KeyPress carry 13, first at the form and then at box 1.
    EXPECT_EQ(form.trace, (std::vector<std::string>{"Form KeyDown 13", "KeyDown 1 13", "Form KeyPress 13",
                                                    "KeyPress 1 13"}));
}

TEST_F(FocusTest, AKeystrokeSentFromAKeyHandlerComesOnTheLoopsNextTurn) {
    auto preview = form.events().KeyDown;
    // The old form handler is wrapped so the trace still records keys, and Escape now sends a Tab.
    form.events().KeyDown = [this, preview](int& key, int shift) {
        preview(key, shift);
        if (key == kKeyEscape)
            form.SendKeys("{TAB}");
    };
    form.SendKeys("{ESC}");
    DoEvents();
    // A keystroke sent while the loop handles another one waits for the loop's next turn.
    EXPECT_EQ(form.ActiveControl(), &form.box(1)); // Escape handled; Tab queued
    DoEvents();
    EXPECT_EQ(form.ActiveControl(), &form.box(2));
    EXPECT_EQ(form.trace,
              (std::vector<std::string>{"Form KeyDown 27", "KeyDown 1 27", "Form KeyPress 27",
                                        "KeyPress 1 27", "Validate 1", "LostFocus 1", "GotFocus 2"}));
}

TEST_F(FocusTest, SentKeysTakeShiftedTabsAndPlainCharacters) {
    // {TAB} moves to box 2 and +{TAB} back to box 1, where "42" is typed.
    form.SendKeys("{TAB}+{TAB}42");
    DoEvents();
    EXPECT_EQ(form.ActiveControl(), &form.box(1));
    EXPECT_EQ(form.box(1).Text(), "42");
    // A key name in braces that is not known raises a PlatformError.
    EXPECT_THROW(form.SendKeys("{NOSUCHKEY}"), platform::runtime::PlatformError);
}

TEST_F(FocusTest, EnterClicksTheDefaultButtonAndAClickValidatesFirst) {
    form.cmdOK->setDefault(true);
    form.keyDown(kKeyReturn);
    // Enter clicks the default button after box 1 validates and loses the focus; the button has no
    // GotFocus handler, so none is traced.
    EXPECT_EQ(form.trace, (std::vector<std::string>{"Validate 1", "LostFocus 1", "Click cmdOK"}));

    form.box(1).SetFocus();
    form.trace.clear();
    form.cancelValidate = true;
    // A press whose Validate is cancelled never raises Click.
    form.cmdOK->press();
    EXPECT_EQ(form.trace, (std::vector<std::string>{"Validate 1"}));
}

// Each step in turn, on one text box and one combo box: what the user types
// or picks marks the box edited; what the program writes, and every new
// visit of the focus, clears the mark.
TEST_F(FocusTest, TheUsersEditsAreKeptApartFromTheProgramsWrites) {
    TextBox& box = form.box(1);
    ComboBox& cbo = *form.cboMode;
    bool editedInChange = false;
    // The flag ends true, so a Change raised by a user edit of the box already sees the mark.
    box.events().Change = [&](int) { editedInChange = box.userEdited(); };
    struct Step {
        const char* name;
        std::function<void()> act;
        Control* control;
        bool edited;
    };
    const Step steps[] = {
        {"focus in", [&] { box.SetFocus(); }, &box, false},
        {"a typed character", [&] { form.keyPress('7'); }, &box, true},
        {"the program's write", [&] { box.setText("72.0"); }, &box, false},
        {"typed over with the same text", [&] { box.editText("72.0"); }, &box, true},
        {"another box gets the focus", [&] { form.box(2).SetFocus(); }, &box, true},
        {"back in the box", [&] { box.SetFocus(); }, &box, false},
        {"a backspace", [&] { form.keyPress(8); }, &box, true},
        {"the combo box gets the focus", [&] { cbo.SetFocus(); }, &cbo, false},
        {"a picked item", [&] { cbo.pick(1); }, &cbo, true},
        {"the program selects", [&] { cbo.setListIndex(0); }, &cbo, false},
        {"a character typed in its edit field", [&] { form.keyPress('x'); }, &cbo, true},
        {"the program's text", [&] { cbo.setText("Auto"); }, &cbo, false},
        {"the user's text", [&] { cbo.editText("Off"); }, &cbo, true},
        {"the list cleared", [&] { cbo.Clear(); }, &cbo, false},
        {"the item already shown picked again",
         [&] {
             // The list is refilled and the program selects item 0, so picking that same item
             // marks the box even though its value does not change.
             cbo.AddItem("Auto");
             cbo.setListIndex(0);
             cbo.pick(0);
         },
         &cbo, true},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(step.control->userEdited(), step.edited) << step.name;
    }
    // The text was typed as "7", written as "72.0", typed over as "72.0", and then lost its last
    // character to the backspace.
    EXPECT_EQ(box.Text(), "72.");
    EXPECT_TRUE(editedInChange);
}

} // namespace
