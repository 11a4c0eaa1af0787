// LimitValue's pure parts: the limits in the device's unit and the clamp with
// the messages it shows.

#include "main_window/control/limit_value.h"
#include "platform/ui/scripted_message_boxes.h"

#include <gtest/gtest.h>

namespace {

using main_window::clampToLimits;
using main_window::effectiveLimits;

TEST(LimitValue, OnlyTemperatureKindsFollowTheUnit) {
    struct Case {
        std::int16_t kind;
        bool si;
        double maximum, minimum;
    };
    for (const auto& c : {Case{0, true, 95, 50}, Case{1, false, 95, 50}, Case{1, true, 35, 10},
                          Case{2, true, 10, -10}, Case{2, false, 18, -18}, Case{3, true, 95, 50}}) {
        // Kind 2 gets limits of ±18 and the others 95/50. In SI, kind 1 converts as a temperature,
        // (95-32)/1.8 = 35 and (50-32)/1.8 = 10. Kind 2 converts as a difference, 18/1.8 = 10.
        // Kinds 0 and 3 keep their limits.
        const auto limits = effectiveLimits(c.kind, c.kind == 2 ? 18 : 95, c.kind == 2 ? -18 : 50, c.si);
        EXPECT_DOUBLE_EQ(limits.maximum, c.maximum) << c.kind << c.si;
        EXPECT_DOUBLE_EQ(limits.minimum, c.minimum) << c.kind << c.si;
    }
}

TEST(LimitValue, ClampsWithTheMessageOfTheLimitCrossed) {
    // A value equal to the maximum is inside the limits, so no message is shown.
    EXPECT_TRUE(clampToLimits(120, {120, 0}).messages.empty());
    const auto high = clampToLimits(150, {120, 0});
    EXPECT_EQ(high.value, 120);
    EXPECT_EQ(high.messages,
              std::vector<std::string>{"This value cannot be greater than 120\r\nPlease try again."});
    // The minimum of 0 becomes (0-32)/1.8, so -20 is raised to -160/9, and the message prints the
    // limit to 15 significant digits.
    const auto low = clampToLimits(-20, effectiveLimits(1, 50, 0, true));
    EXPECT_DOUBLE_EQ(low.value, -160.0 / 9);
    EXPECT_EQ(low.messages, std::vector<std::string>{
                                "This value cannot be less than -17.7777777777778\r\nPlease try again."});
}

TEST(LimitValue, AsksTheUnitOnlyForTemperaturesAndShowsEachMessage) {
    // Records the message boxes instead of showing them.
    platform::ui::ScriptedMessageBoxScope boxes;
    int asked = 0;
    auto si = [&] {
        ++asked;
        return true;
    };
    EXPECT_EQ(main_window::LimitValue("7000", 0, 6553.4, 0, si), 6553.4);
    EXPECT_EQ(asked, 0);
    // The 3 is held to the maximum 5/1.8; only this temperature kind calls si, and only once.
    EXPECT_DOUBLE_EQ(main_window::LimitValue("3 degrees", 2, 5, 1, si), 5 / 1.8);
    EXPECT_EQ(asked, 1);
    // Text with no number and an overflowing exponent both end at the minimum 2; with the two
    // clamps above, that makes four boxes.
    EXPECT_EQ(main_window::LimitValue("no number", 0, 10, 2, si), 2);
    EXPECT_EQ(main_window::LimitValue("-1e400", 0, 10, 2, si), 2);
    ASSERT_EQ(boxes->shown().size(), 4u);
    EXPECT_EQ(boxes->shown()[1].text,
              "This value cannot be greater than 2.77777777777778\r\nPlease try again.");
}

} // namespace
