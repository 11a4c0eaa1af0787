#pragma once
// The input boxes' tests: the window on the demo device read whole, and the
// texts of the message boxes shown.

#include "platform/ui/message_box.h"
#include "tests/support/demo/demo_window_test.h"

#include <string>
#include <vector>

inline constexpr const char* kTooHigh = "This value cannot be greater than ";
inline constexpr const char* kTooLow = "This value cannot be less than ";
inline constexpr const char* kTryAgain = "\r\nPlease try again.";

inline std::string tooHigh(const std::string& limit) {
    return kTooHigh + limit + kTryAgain;
}
inline std::string tooLow(const std::string& limit) {
    return kTooLow + limit + kTryAgain;
}

class InputBoxTest : public DemoWindowTest {
  protected:
    // The texts of the boxes shown since the last call; each must be an
    // OK-only box without a title of its own.
    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const auto& box : boxes->shown()) {
            EXPECT_EQ(box.buttons, platform::ui::MsgBoxButtons::OKOnly);
            EXPECT_EQ(box.title, platform::ui::applicationTitle());
            texts.push_back(box.text);
        }
        boxes->clear();
        return texts;
    }

    void useCelsius() { d.useCelsius(); }
};
