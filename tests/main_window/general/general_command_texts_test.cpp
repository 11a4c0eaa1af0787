/*
 * Checks how a switch point's state and level become the text a General tab command combo shows.
 * State −1 reads "NULL", state 0 reads a disabled text, and state 1 is read by its level. The
 * other states tried give std::nullopt, which leaves a combo's text as it was.
 */
#include "main_window/display/general_command_texts.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

using namespace main_window::display;
using Text = std::optional<std::string_view>;

TEST(GeneralCommandTexts, FanAndHumidistatByStateThenLevel) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        std::int16_t state;
        double value;
        Text fan, humidistat;
    } cases[] = {
        {-1, 50, "NULL", "NULL"},
        {0, 100, "Disabled", "Disabled"},
        {1, 0, "Auto", "Dry"},
        {1, 0.5, "On", "Humid"},
        {1, 100, "On", "Humid"},
        {1, 127.5, "On", "Humid"},
        {1, 200.9, "On", "Humid"},
        {1, 201, "ERROR", "ERROR"},
        {1, -0.5, "ERROR", "ERROR"},
        {1, nan, "ERROR", "ERROR"},
        {255, 100, std::nullopt, std::nullopt},
        {2, 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelCommandText(kFanCommandTexts, c.state, c.value), c.fan) << c.state << " " << c.value;
        EXPECT_EQ(levelCommandText(kHumidistatCommandTexts, c.state, c.value), c.humidistat)
            << c.state << " " << c.value;
    }
}

// "Enabled" needs state 1 and a positive level; state 1 at 0 or below reads "Disabled", as state 0
// does.
TEST(GeneralCommandTexts, ProofOfFlowSaysEnabledOnlyForAProvenFlow) {
    struct {
        std::int16_t state;
        double value;
        Text text;
    } cases[] = {
        {-1, 100, "NULL"},  {0, 100, "Disabled"}, {1, 50, "Enabled"},
        {1, 0, "Disabled"}, {1, -1, "Disabled"},  {255, 100, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proofOfFlowCommandText(c.state, c.value), c.text) << c.state << " " << c.value;
}

// The level plays no part here, and each state tried other than 0 and 1 reads "NULL".
TEST(GeneralCommandTexts, EnablesByStateAlone) {
    EXPECT_EQ(enableCommandText(0), "Disable");
    EXPECT_EQ(enableCommandText(1), "Enable");
    for (std::int16_t state : {-1, 2, 255})
        EXPECT_EQ(enableCommandText(state), "NULL");
}

} // namespace
