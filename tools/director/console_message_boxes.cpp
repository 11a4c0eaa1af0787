/*
 * Prints each message box to a stream and answers it from a queue of scripted button names, or
 * with the box's default button once the queue is empty. checkAnswerNames checks every name
 * against all seven buttons before anything runs. show then takes the front name and matches it,
 * without case, only against the buttons of the box shown. A name that fits none of them goes to
 * the Refusal callback with a message listing the box's buttons; the default callback ends the
 * process with status 2.
 */
#include "tools/director/console_message_boxes.h"

#include "platform/runtime/outside_text.h"
#include "tools/director/context.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <ostream>

namespace director {

namespace {
using namespace platform::ui;

// The same status main returns for arguments it cannot take.
constexpr int kUsageStatus = 2;
// Every button a name may stand for; checkAnswerNames accepts no other name.
constexpr MsgBoxResult kAllButtons[] = {MsgBoxResult::OK,    MsgBoxResult::Cancel, MsgBoxResult::Abort,
                                        MsgBoxResult::Retry, MsgBoxResult::Ignore, MsgBoxResult::Yes,
                                        MsgBoxResult::No};

// Compares sizes first so std::equal never reads past b; the unsigned char casts keep tolower away
// from negative values. "yes" and "Yes" match, "Ye" and "Yes" do not.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The program separates lines with a carriage return; a terminal wants newlines.
std::string printable(std::string text) {
    // Only '\r' is replaced, so a "\r\n" pair prints as two line breaks.
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// Joins names in the box's own order, e.g. "Yes, No, Cancel"; gives an empty string when the box
// has no buttons.
std::string buttonList(MsgBoxButtons buttons) {
    std::string list;
    for (int i = 0; i < buttonCount(buttons); ++i)
        list += std::string(i == 0 ? "" : ", ") + buttonName(buttonAt(buttons, i));
    return list;
}
} // namespace

// Throws on the first unknown name; an empty deque passes.
void checkAnswerNames(const std::deque<std::string>& answers) {
    for (const auto& answer : answers) {
        const bool known =
            std::any_of(std::begin(kAllButtons), std::end(kAllButtons),
                        [&](MsgBoxResult button) { return sameName(answer, buttonName(button)); });
        if (!known)
            throw UsageError(
                "--answer takes a button name (OK, Cancel, Abort, Retry, Ignore, Yes or No), not " +
                platform::runtime::quoteOutsideText(answer) + ".");
    }
}

ConsoleMessageBoxes::ConsoleMessageBoxes(std::ostream& out, std::deque<std::string> answers, Refusal refuse)
    : out_(out), answers_(std::move(answers)), refuse_(std::move(refuse)) {}

MsgBoxResult ConsoleMessageBoxes::show(const MessageBoxRequest& request) {
    // Worked out before printing so the header can name it.
    const MsgBoxResult fallback = defaultAnswer(request);
    out_ << "message box: " << request.title << '\n'
         << printable(request.text) << '\n'
         << "buttons: " << buttonList(request.buttons) << " (default " << buttonName(fallback) << ")\n";

    MsgBoxResult answer = fallback;
    // With no answers left the default is used, so a script may give fewer answers than boxes.
    if (!answers_.empty()) {
        const std::string wanted = answers_.front();
        // The name is used up even when it matches no button.
        answers_.pop_front();
        bool found = false;
        for (int i = 0; i < buttonCount(request.buttons) && !found; ++i) {
            if (sameName(wanted, buttonName(buttonAt(request.buttons, i)))) {
                answer = buttonAt(request.buttons, i);
                found = true;
            }
        }
        if (!found) {
            refuse_("--answer " + platform::runtime::quoteOutsideText(wanted) +
                    " names no button of the box " + platform::runtime::quoteOutsideText(request.title) +
                    "; its buttons are " + buttonList(request.buttons) + ".");
            // Only reached when refuse_ returns, as a test callback may; the box then gets its
            // default.
            answer = fallback;
        }
    }
    out_ << "answer: " << buttonName(answer) << '\n';
    return answer;
}

void refuseAnswerAndExit(const std::string& message) {
    // std::_Exit flushes no streams, so stdout is flushed first to keep all earlier output ahead
    // of the error line.
    std::cout.flush();
    std::cerr << "director: " << message << std::endl;
    // The box stays unanswered: nothing after it runs, as when the user
    // leaves a box open and ends the program.
    std::_Exit(kUsageStatus);
}

} // namespace director
