#pragma once
// Message boxes in a terminal: each box the plug-in shows is printed (title,
// text, buttons) and answered with the next scripted answer, or with its
// default button when none is left, so a script can drive every question.

#include "platform/ui/message_box.h"

#include <deque>
#include <iosfwd>
#include <string>

namespace director {

class ConsoleMessageBoxes : public platform::ui::MessageBoxService {
  public:
    // answers: button names ("Yes", "no", "Cancel" ...), used in order.
    ConsoleMessageBoxes(std::ostream& out, std::deque<std::string> answers);
    platform::ui::MsgBoxResult show(const platform::ui::MessageBoxRequest& request) override;

  private:
    std::ostream& out_;
    std::deque<std::string> answers_;
};

} // namespace director
