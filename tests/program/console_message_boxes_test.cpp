/*
 * Tests director::ConsoleMessageBoxes. It prints each message box request to a stream and answers
 * it from a scripted list, one answer per box, matched without regard to case. Once the list is
 * used up, it answers with the box's default button. An answer that names no button of the box is
 * passed to the callback instead. The tests also check checkAnswerNames, which throws UsageError
 * for a name that is no known button.
 */
#include "tools/director/console_message_boxes.h"
#include "tools/director/context.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace platform::ui;

TEST(ConsoleMessageBoxes, AnswersInOrderThenTheDefaultButton) {
    std::ostringstream out;
    std::vector<std::string> refused;
    // "no" is taken as No, so the first box ignores its default Yes.
    director::ConsoleMessageBoxes boxes(out, {"no", "Cancel"},
                                        [&](const std::string& message) { refused.push_back(message); });
    const auto question =
        MessageBoxRequest::fromStyle("Make it the default?", vbYesNo | vbQuestion, "Register");
    EXPECT_EQ(boxes.show(question), MsgBoxResult::No);
    // vbDefaultButton2 makes the second button, No, the default. The printout shows it, and the
    // third show returns it once the answers run out.
    const auto three = MessageBoxRequest::fromStyle("Delete?", vbYesNoCancel | vbDefaultButton2, "Templates");
    EXPECT_EQ(boxes.show(three), MsgBoxResult::Cancel);
    // Nothing left to answer with.
    EXPECT_EQ(boxes.show(three), MsgBoxResult::No);
    // Both scripted answers named buttons of their boxes, so nothing was refused.
    EXPECT_TRUE(refused.empty());

    const std::string printed = out.str();
    EXPECT_NE(
        printed.find(
            "message box: Register\nMake it the default?\nbuttons: Yes, No (default Yes)\nanswer: No\n"),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find("buttons: Yes, No, Cancel (default No)\nanswer: Cancel\n"), std::string::npos)
        << printed;
}

// The default is never taken in place of an answer the user gave.
TEST(ConsoleMessageBoxes, AnAnswerNamingNoButtonOfTheBoxIsRefused) {
    std::ostringstream out;
    std::vector<std::string> refused;
    director::ConsoleMessageBoxes boxes(out, {"Retry"},
                                        [&](const std::string& message) { refused.push_back(message); });
    // "Retry" is a known answer name but not a button of a Yes/No box. It is refused with a
    // message giving the box's title and its buttons.
    boxes.show(MessageBoxRequest::fromStyle("Make it the default?", vbYesNo | vbQuestion, "Register"));
    EXPECT_EQ(refused,
              std::vector<std::string>{
                  "--answer \"Retry\" names no button of the box \"Register\"; its buttons are Yes, No."});

    // Names are checked against every button name without regard to case, and one unknown name
    // such as "Maybe" is enough to throw.
    EXPECT_NO_THROW(director::checkAnswerNames({"yes", "No", "CANCEL", "ok", "Abort", "retry", "Ignore"}));
    EXPECT_THROW(director::checkAnswerNames({"Yes", "Maybe"}), director::UsageError);
}

TEST(ConsoleMessageBoxes, LinesOfTheTextArePrintedAsLines) {
    std::ostringstream out;
    director::ConsoleMessageBoxes boxes(out, {}, [](const std::string&) {});
    // A carriage return inside the text is printed as a line break.
    boxes.show(MessageBoxRequest::fromStyle("first\rsecond", vbCritical, "T"));
    EXPECT_NE(out.str().find("first\nsecond\n"), std::string::npos);
}

} // namespace
