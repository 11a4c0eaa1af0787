#pragma once
// Message boxes go through one service: Qt dialogs in the program, scripted
// answers in tests. A box is modal for the user, but the event loop keeps
// running while it is open, so timers tick.

#include <memory>
#include <string>

namespace platform::ui {

enum class MsgBoxButtons {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};
enum class MsgBoxIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgBoxResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The style word the program composes (buttons + icon + default button).
inline constexpr int vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
                     vbRetryCancel = 5;
inline constexpr int vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512;

struct MessageBoxRequest {
    std::string text;
    MsgBoxButtons buttons = MsgBoxButtons::OKOnly;
    MsgBoxIcon icon = MsgBoxIcon::None;
    int defaultButton = 0; // 0-based position among the buttons
    std::string title;     // empty: the application title

    static MessageBoxRequest fromStyle(std::string text, int style, std::string title);
    int style() const;
    bool operator==(const MessageBoxRequest&) const = default;
};

// The buttons of a set, in order ({OK, Cancel} for OKCancel ...).
const char* buttonName(MsgBoxResult r);
int buttonCount(MsgBoxButtons b);
MsgBoxResult buttonAt(MsgBoxButtons b, int position);
// The answer the default button gives.
MsgBoxResult defaultAnswer(const MessageBoxRequest& request);
// The answer of closing the box without a button (Escape, close box): Cancel
// when the set has it, OK for OKOnly; none (the default) otherwise.
MsgBoxResult escapeAnswer(const MessageBoxRequest& request);

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Shows the box (title already filled in) and returns the button chosen.
    virtual MsgBoxResult show(const MessageBoxRequest& request) = 0;
};

// Installs the service and returns the one it replaces. Without a service a
// box answers with its default button.
std::shared_ptr<MessageBoxService> setMessageBoxService(std::shared_ptr<MessageBoxService> service);
std::shared_ptr<MessageBoxService> messageBoxService();

// The title of a box that gives none.
void setApplicationTitle(std::string title);
const std::string& applicationTitle();

MsgBoxResult MsgBox(MessageBoxRequest request);
MsgBoxResult MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = {});

} // namespace platform::ui
