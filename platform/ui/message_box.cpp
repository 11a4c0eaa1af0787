/*
 * Turns a packed style number into a button set, an icon and a default position, and turns a
 * request back into a style. Each box is answered by the installed service, or by its default
 * button when no service is installed. A request with no title gets the application title.
 */
#include "platform/ui/message_box.h"

namespace platform::ui {

namespace {
struct State {
    std::shared_ptr<MessageBoxService> service;
    std::string title;
};
// The state is never destroyed, so calls made during static destruction still find it.
State& state() {
    static State* s = new State();
    return *s;
}
} // namespace

// Bits 0 to 2 choose the buttons, and a value above 5 becomes OK only. Bits 4 to 6 choose the
// icon, and only 16, 32, 48 and 64 are kept. Bits 8 and 9 give the default position. A default of
// 2 on a two-button box becomes 0.
MessageBoxRequest MessageBoxRequest::fromStyle(std::string text, int style, std::string title) {
    MessageBoxRequest r;
    r.text = std::move(text);
    int buttons = style & 0x7;
    r.buttons = buttons <= 5 ? static_cast<MsgBoxButtons>(buttons) : MsgBoxButtons::OKOnly;
    int icon = style & 0x70;
    r.icon = (icon == 16 || icon == 32 || icon == 48 || icon == 64) ? static_cast<MsgBoxIcon>(icon)
                                                                    : MsgBoxIcon::None;
    r.defaultButton = (style & 0x300) >> 8;
    if (r.defaultButton >= buttonCount(r.buttons))
        r.defaultButton = 0;
    r.title = std::move(title);
    return r;
}

// Packs the fields back into their bits, so a style that fromStyle accepted without changes comes
// back unchanged.
int MessageBoxRequest::style() const {
    return static_cast<int>(buttons) | static_cast<int>(icon) | (defaultButton << 8);
}

const char* buttonName(MsgBoxResult r) {
    switch (r) {
    case MsgBoxResult::OK:
        return "OK";
    case MsgBoxResult::Cancel:
        return "Cancel";
    case MsgBoxResult::Abort:
        return "Abort";
    case MsgBoxResult::Retry:
        return "Retry";
    case MsgBoxResult::Ignore:
        return "Ignore";
    case MsgBoxResult::Yes:
        return "Yes";
    case MsgBoxResult::No:
        return "No";
    }
    return "";
}

int buttonCount(MsgBoxButtons b) {
    switch (b) {
    case MsgBoxButtons::OKOnly:
        return 1;
    case MsgBoxButtons::OKCancel:
    case MsgBoxButtons::YesNo:
    case MsgBoxButtons::RetryCancel:
        return 2;
    case MsgBoxButtons::AbortRetryIgnore:
    case MsgBoxButtons::YesNoCancel:
        return 3;
    }
    return 1;
}

// A position outside the box's buttons falls back to the first button, so the result is always a
// button the box has.
MsgBoxResult buttonAt(MsgBoxButtons b, int position) {
    using R = MsgBoxResult;
    static const R okOnly[] = {R::OK};
    static const R okCancel[] = {R::OK, R::Cancel};
    static const R ari[] = {R::Abort, R::Retry, R::Ignore};
    static const R ync[] = {R::Yes, R::No, R::Cancel};
    static const R yn[] = {R::Yes, R::No};
    static const R rc[] = {R::Retry, R::Cancel};
    if (position < 0 || position >= buttonCount(b))
        position = 0;
    switch (b) {
    case MsgBoxButtons::OKOnly:
        return okOnly[position];
    case MsgBoxButtons::OKCancel:
        return okCancel[position];
    case MsgBoxButtons::AbortRetryIgnore:
        return ari[position];
    case MsgBoxButtons::YesNoCancel:
        return ync[position];
    case MsgBoxButtons::YesNo:
        return yn[position];
    case MsgBoxButtons::RetryCancel:
        return rc[position];
    }
    return R::OK;
}

MsgBoxResult defaultAnswer(const MessageBoxRequest& request) {
    return buttonAt(request.buttons, request.defaultButton);
}

// A box with Cancel answers Cancel, and OK only answers OK. Abort-Retry-Ignore and Yes-No give
// their default button.
MsgBoxResult escapeAnswer(const MessageBoxRequest& request) {
    switch (request.buttons) {
    case MsgBoxButtons::OKOnly:
        return MsgBoxResult::OK;
    case MsgBoxButtons::OKCancel:
    case MsgBoxButtons::YesNoCancel:
    case MsgBoxButtons::RetryCancel:
        return MsgBoxResult::Cancel;
    default:
        return defaultAnswer(request);
    }
}

// Returns the service it replaces so a caller can put it back later.
std::shared_ptr<MessageBoxService> setMessageBoxService(std::shared_ptr<MessageBoxService> service) {
    auto previous = std::move(state().service);
    state().service = std::move(service);
    return previous;
}

std::shared_ptr<MessageBoxService> messageBoxService() {
    return state().service;
}

void setApplicationTitle(std::string title) {
    state().title = std::move(title);
}
const std::string& applicationTitle() {
    return state().title;
}

MsgBoxResult MsgBox(MessageBoxRequest request) {
    if (request.title.empty())
        request.title = state().title;
    // Keep the service alive while its box is open, even if it is replaced.
    auto service = state().service;
    // With no service, MsgBox returns the default button without showing anything.
    if (!service)
        return defaultAnswer(request);
    return service->show(request);
}

MsgBoxResult MsgBox(const std::string& text, int style, const std::string& title) {
    return MsgBox(MessageBoxRequest::fromStyle(text, style, title));
}

} // namespace platform::ui
