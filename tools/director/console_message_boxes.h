#pragma once
// Message boxes in a terminal: each box the plug-in shows is printed (title,
// text, buttons) and answered with the next scripted answer, or with its
// default button when none is left, so a script can drive every question.
//
// An answer is never replaced by a button the user did not name: a name that
// is no button at all is refused before anything runs (checkAnswerNames),
// and one that is not a button of the box shown ends the program there with
// status 2, listing that box's buttons, as if the user had left the box open.

#include "platform/ui/message_box.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>

namespace director {

// Refuses (UsageError) any name that is no message box button.
void checkAnswerNames(const std::deque<std::string>& answers);

// The refusal of the director program: the message on stderr, exit status 2.
void refuseAnswerAndExit(const std::string& message);

class ConsoleMessageBoxes : public platform::ui::MessageBoxService {
  public:
    // What happens to an answer that is no button of the box: `refuse` gets the
    // message; the program's one ends the process.
    using Refusal = std::function<void(const std::string& message)>;

    // answers: button names ("Yes", "no", "Cancel" ...), used in order.
    ConsoleMessageBoxes(std::ostream& out, std::deque<std::string> answers,
                        Refusal refuse = refuseAnswerAndExit);
    platform::ui::MsgBoxResult show(const platform::ui::MessageBoxRequest& request) override;

  private:
    std::ostream& out_;
    std::deque<std::string> answers_;
    Refusal refuse_;
};

} // namespace director
