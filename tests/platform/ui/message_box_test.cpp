/*
 * Checks the message-box and file-dialog layer against scripted services: the fixture's boxes, and
 * a ScriptedFileDialogs that the test installs. MessageBoxRequest::fromStyle decodes a style word
 * into buttons, icon and default answer. MsgBox records each box it shows and returns the next
 * scripted answer, or the default answer once the script is used up. A scripted answer can carry a
 * delay, and the event loop keeps dispatching timers during it while the box counts as open.
 */
#include "platform/runtime/platform_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_errors.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace platform::ui;

namespace {

using MessageBoxTest = UiTest;

// Each case ORs a button set, an optional icon and an optional default-button flag, and the
// default answer is the button at that position. DefaultButton2 on YesNo gives No, and
// DefaultButton3 on OKOnly, which has no third button, falls back to OK.
TEST_F(MessageBoxTest, StyleWordsDecodeIntoButtonsIconAndDefault) {
    struct Case {
        int style;
        MsgBoxButtons buttons;
        MsgBoxIcon icon;
        MsgBoxResult byDefault;
    } cases[] = {
        {vbOKOnly, MsgBoxButtons::OKOnly, MsgBoxIcon::None, MsgBoxResult::OK},
        {vbOKCancel | vbExclamation, MsgBoxButtons::OKCancel, MsgBoxIcon::Exclamation, MsgBoxResult::OK},
        {vbYesNo | vbDefaultButton2, MsgBoxButtons::YesNo, MsgBoxIcon::None, MsgBoxResult::No},
        {vbYesNoCancel | vbQuestion | vbDefaultButton3, MsgBoxButtons::YesNoCancel, MsgBoxIcon::Question,
         MsgBoxResult::Cancel},
        {vbAbortRetryIgnore | vbCritical | vbDefaultButton2, MsgBoxButtons::AbortRetryIgnore,
         MsgBoxIcon::Critical, MsgBoxResult::Retry},
        {vbRetryCancel | vbInformation, MsgBoxButtons::RetryCancel, MsgBoxIcon::Information,
         MsgBoxResult::Retry},
        {vbOKOnly | vbDefaultButton3, MsgBoxButtons::OKOnly, MsgBoxIcon::None, MsgBoxResult::OK},
    };
    for (const auto& c : cases) {
        auto r = MessageBoxRequest::fromStyle("t", c.style, "");
        EXPECT_EQ(r.buttons, c.buttons) << c.style;
        EXPECT_EQ(r.icon, c.icon) << c.style;
        // The style is streamed into each message so a failing case can be found.
        EXPECT_EQ(defaultAnswer(r), c.byDefault) << c.style;
    }
}

TEST_F(MessageBoxTest, ScriptedAnswersAndARecordOfWhatWasShown) {
    // A box shown without a title takes the application title. The title is set back to empty at
    // the end so later tests start without it.
    setApplicationTitle("Application");
    boxes->answer(MsgBoxResult::No);
    EXPECT_EQ(MsgBox("Really?", vbYesNo | vbQuestion), MsgBoxResult::No);
    // Only one answer was scripted, so this second box returns its default, the second button
    // Cancel, and keeps its own title.
    EXPECT_EQ(MsgBox("Beyond the script", vbOKCancel | vbDefaultButton2, "Own title"), MsgBoxResult::Cancel);
    ASSERT_EQ(boxes->shown().size(), 2u);
    EXPECT_EQ(boxes->shown()[0].text, "Really?");
    EXPECT_EQ(boxes->shown()[0].title, "Application");
    EXPECT_EQ(boxes->shown()[0].icon, MsgBoxIcon::Question);
    EXPECT_EQ(boxes->shown()[1].title, "Own title");
    setApplicationTitle("");
}

// The answer's 3500 delay keeps MsgBox open on the loop clock. A 1000 ms timer ticks at 1000, 2000
// and 3000, three ticks, each while the box is open, and the box is closed once MsgBox returns.
TEST_F(MessageBoxTest, TimersKeepTickingWhileABoxIsOpen) {
    Form f("frm");
    auto& tmr = f.add<Timer>("tmrPoll");
    f.Load();
    int ticks = 0;
    bool openAtTick = true;
    tmr.events().Timer = [&](int) {
        ++ticks;
        // This stays true only if every tick found the box open.
        openAtTick = openAtTick && boxes->isOpen();
    };
    tmr.setInterval(1000);
    tmr.setEnabled(true);
    boxes->answer(MsgBoxResult::OK, 3500);
    MsgBox("Please wait");
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(openAtTick);
    EXPECT_FALSE(boxes->isOpen());
}

// Three outcomes are queued: a chosen path, then two cancels. With CancelError set, a cancel
// raises kErrCancelSelected. With it cleared, a cancel returns quietly and FileName keeps the
// earlier path. FileTitle is the last path component.
TEST_F(MessageBoxTest, FileDialogReturnsTheChosenPathOrRaisesOnCancel) {
    auto dialogs = std::make_shared<ScriptedFileDialogs>();
    // setFileDialogService returns the service it replaces, which is put back at the end.
    auto previous = setFileDialogService(dialogs);
    dialogs->choose("/tmp/x/WSHP.XIF");
    dialogs->cancel();
    dialogs->cancel();

    FileDialog dlg;
    dlg.DialogTitle = "Find the XIF file";
    dlg.Filter = "XIF files|*.xif|All files|*.*";
    dlg.CancelError = true;
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, "/tmp/x/WSHP.XIF");
    EXPECT_EQ(dlg.FileTitle(), "WSHP.XIF");
    try {
        dlg.ShowOpen();
        FAIL();
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, kErrCancelSelected);
    }
    dlg.CancelError = false;
    dlg.ShowOpen(); // cancelled quietly: the name stays
    EXPECT_EQ(dlg.FileName, "/tmp/x/WSHP.XIF");
    ASSERT_EQ(dialogs->shown().size(), 3u);
    // The filter alternates description and pattern split on '|', so "XIF files|*.xif|All
    // files|*.*" gives two pairs, the second with pattern "*.*".
    EXPECT_EQ(dialogs->shown()[0].filters().size(), 2u);
    EXPECT_EQ(dialogs->shown()[0].filters()[1].second, "*.*");
    setFileDialogService(previous);
}

} // namespace
