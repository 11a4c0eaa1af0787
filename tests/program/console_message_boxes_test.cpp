#include "tools/director/console_message_boxes.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace platform::ui;

TEST(ConsoleMessageBoxes, AnswersInOrderThenTheDefaultButton) {
    std::ostringstream out;
    director::ConsoleMessageBoxes boxes(out, {"no", "Retry", "Cancel"});
    const auto question =
        MessageBoxRequest::fromStyle("Make it the default?", vbYesNo | vbQuestion, "Register");
    EXPECT_EQ(boxes.show(question), MsgBoxResult::No);
    // A button the box does not have: its default.
    EXPECT_EQ(boxes.show(question), MsgBoxResult::Yes);
    const auto three = MessageBoxRequest::fromStyle("Delete?", vbYesNoCancel | vbDefaultButton2, "Templates");
    EXPECT_EQ(boxes.show(three), MsgBoxResult::Cancel);
    // Nothing left to answer with.
    EXPECT_EQ(boxes.show(three), MsgBoxResult::No);

    const std::string printed = out.str();
    EXPECT_NE(printed.find(
                  "message box: Register\nMake it the default?\nbuttons: Yes No (default Yes)\nanswer: No\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("no button \"Retry\" on this box; taking the default\nanswer: Yes\n"),
              std::string::npos);
    EXPECT_NE(printed.find("buttons: Yes No Cancel (default No)\nanswer: No\n"), std::string::npos)
        << printed;
}

TEST(ConsoleMessageBoxes, LinesOfTheTextArePrintedAsLines) {
    std::ostringstream out;
    director::ConsoleMessageBoxes boxes(out, {});
    boxes.show(MessageBoxRequest::fromStyle("first\rsecond", vbCritical, "T"));
    EXPECT_NE(out.str().find("first\nsecond\n"), std::string::npos);
}

} // namespace
