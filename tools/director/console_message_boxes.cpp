#include "tools/director/console_message_boxes.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace director {

namespace {
using namespace platform::ui;

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The program separates lines with a carriage return; a terminal wants newlines.
std::string printable(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}
} // namespace

ConsoleMessageBoxes::ConsoleMessageBoxes(std::ostream& out, std::deque<std::string> answers)
    : out_(out), answers_(std::move(answers)) {}

MsgBoxResult ConsoleMessageBoxes::show(const MessageBoxRequest& request) {
    const MsgBoxResult fallback = defaultAnswer(request);
    out_ << "message box: " << request.title << '\n' << printable(request.text) << '\n' << "buttons:";
    for (int i = 0; i < buttonCount(request.buttons); ++i)
        out_ << ' ' << buttonName(buttonAt(request.buttons, i));
    out_ << " (default " << buttonName(fallback) << ")\n";

    MsgBoxResult answer = fallback;
    if (!answers_.empty()) {
        const std::string wanted = answers_.front();
        answers_.pop_front();
        bool found = false;
        for (int i = 0; i < buttonCount(request.buttons) && !found; ++i) {
            if (sameName(wanted, buttonName(buttonAt(request.buttons, i)))) {
                answer = buttonAt(request.buttons, i);
                found = true;
            }
        }
        if (!found)
            out_ << "no button \"" << wanted << "\" on this box; taking the default\n";
    }
    out_ << "answer: " << buttonName(answer) << '\n';
    return answer;
}

} // namespace director
