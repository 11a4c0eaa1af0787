// Bypass time, location, the network timing boxes and the three remote
// sensor inputs, with their "0", "NULL" and empty-box rules.

#include "input_box_fixture.h"
#include "input_box_rows.h"

#include <gtest/gtest.h>
#include <span>

namespace {

using OtherInputs = InputBoxTest;

// One entry: a box element, the text typed into it, what the box then shows, the messages
// expected, and the device member with the text written to it.
struct InputCase {
    const char* box;
    int index;
    const char* typed;
    const char* shown;
    std::vector<std::string> messages;
    const char* member;
    const char* written;
};

// The cases run in order on one window, so each write stays on the device. shownTexts comes in as
// a function because it is the fixture's member, and each call empties the record, so a case sees
// only its own messages.
void expectCases(test_support::DemoWindow& d, std::span<const InputCase> cases,
                 const std::function<std::vector<std::string>()>& shownTexts) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "(" + std::to_string(c.index) + ") typed \"" + c.typed + "\"");
        d.enter(c.box, c.index, c.typed);
        EXPECT_EQ(d.text(c.box, c.index).Text(), c.shown);
        EXPECT_EQ(shownTexts(), c.messages);
        EXPECT_EQ(d.deviceValue(c.member), c.written);
    }
}

// Only the exact text "0" passes as zero. "0.0", "00" and an empty box are raised to 30 with a
// message. Halves go to the even whole number: 45.5 becomes 46 and 30.5 becomes 30.
TEST_F(OtherInputs, BypassTimeTakesZeroAsItIsAndHoldsAnythingElseTo30To120) {
    const InputCase cases[] = {
        {"txtnciByPassTime", 2, "0", "0", {}, "nciBypassTime", "0"},
        {"txtnciByPassTime", 2, "0.0", "30", {tooLow("30")}, "nciBypassTime", "30"},
        {"txtnciByPassTime", 0, "00", "30", {tooLow("30")}, "nciBypassTime", "30"},
        {"txtnciByPassTime", 1, "", "30", {tooLow("30")}, "nciBypassTime", "30"},
        {"txtnciByPassTime", 2, "121", "120", {tooHigh("120")}, "nciBypassTime", "120"},
        {"txtnciByPassTime", 2, "45.5", "46", {}, "nciBypassTime", "46"},
        {"txtnciByPassTime", 2, "30.5", "30", {}, "nciBypassTime", "30"},
    };
    expectCases(d, cases, [this] { return shownTexts(); });
}

// The box keeps the typed value rounded to one decimal, e.g. 7000.0 or -1.0, while the device gets
// the clamped 6553.4 or 0.0. The value 12.25 rounds to 12.2, the even tenth.
TEST_F(OtherInputs, TimingBoxesShowTheRoundedTypedValueAndWriteTheLimitedOne) {
    const InputCase cases[] = {
        {"txtnciSndHrtBt", 3, "7000", "7000.0", {tooHigh("6553.4")}, "nciSndHrtBt", "6553.4"},
        {"txtnciRcvHrtBt", 3, "-1", "-1.0", {tooLow("0")}, "nciRcvHrtBt", "0.0"},
        {"txtnciMinOutTm", 3, "12.34", "12.3", {}, "nciMinOutTm", "12.3"},
        {"txtnciMinOutTm", 3, "12.25", "12.2", {}, "nciMinOutTm", "12.2"},
    };
    expectCases(d, cases, [this] { return shownTexts(); });
}

// An empty box or "null" in any letter case shows NULL in the setpoint and space temperature and
// writes 621.81. The offset instead shows and writes 0, and its limits are ±18.
TEST_F(OtherInputs, RemoteTemperaturesSendTheNullValueForAnEmptyBoxOrNull) {
    const InputCase cases[] = {
        {"txtnviSetpoint", 2, "", "NULL", {}, "nviSetPoint", "621.81"},
        {"txtnviSetpoint", 0, "null", "NULL", {}, "nviSetPoint", "621.81"},
        {"txtnviSetpoint", 2, "45", "50.0", {tooLow("50")}, "nviSetPoint", "50.00"},
        {"txtnviSetpoint", 1, "72.25", "72.2", {}, "nviSetPoint", "72.19"},
        {"txtnviSpaceTemp", 2, "13.9", "14.0", {tooLow("14")}, "nviSpaceTemp", "14.00"},
        {"txtnviSpaceTemp", 2, "122", "122.0", {}, "nviSpaceTemp", "122.00"},
        {"txtnviSpaceTemp", 0, "NuLL", "NULL", {}, "nviSpaceTemp", "621.81"},
        {"txtnviSetptOffset", 2, "", "0.0", {}, "nviSetptOffset", "0.00"},
        {"txtnviSetptOffset", 2, "NULL", "0.0", {}, "nviSetptOffset", "0.00"},
        {"txtnviSetptOffset", 1, "null", "0.0", {}, "nviSetptOffset", "0.00"},
        {"txtnviSetptOffset", 2, "20", "18.0", {tooHigh("18")}, "nviSetptOffset", "18.00"},
        {"txtnviSetptOffset", 2, "-2.5", "-2.5", {}, "nviSetptOffset", "-2.50"},
    };
    expectCases(d, cases, [this] { return shownTexts(); });
    // The device's null reading, 327.67 C, shown in Fahrenheit.
    d.enter("txtnviSetpoint", 2, "NULL");
    // The model's value is checked directly, apart from the written text.
    EXPECT_EQ(d.model().nviSetPoint()->Value(), 621.802);
}

TEST_F(OtherInputs, InCelsiusTheRemoteTemperaturesUseTheConvertedRanges) {
    // In Celsius the Fahrenheit limits convert: the setpoint minimum becomes 10, the space
    // temperature maximum 50, and the offset, a difference, becomes -10; NULL writes 327.67.
    useCelsius();
    d.enter("txtnviSetpoint", 2, "5");
    EXPECT_EQ(d.text("txtnviSetpoint", 2).Text(), "10.0");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooLow("10")});
    d.enter("txtnviSetpoint", 2, "NULL");
    EXPECT_EQ(d.deviceValue("nviSetPoint"), "327.67");
    d.enter("txtnviSpaceTemp", 2, "60");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooHigh("50")});
    d.enter("txtnviSetptOffset", 2, "-12");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{tooLow("-10")});
    EXPECT_EQ(d.text("txtnviSetptOffset", 2).Text(), "-10.0");
}

// Forty single-byte characters are cut to the first 30, both in the box and on the device.
TEST_F(OtherInputs, LocationIsCutTo30BytesOnACharacterBoundary) {
    const std::string forty(40, 'x');
    d.enter("txtnciLocation", -1, forty);
    EXPECT_EQ(d.text("txtnciLocation").Text(), std::string(30, 'x'));
    EXPECT_EQ(d.deviceValue("nciLocation"), std::string(30, 'x'));

    // 29 bytes and a two-byte character: the character does not fit whole.
    const std::string split = std::string(29, 'a') + "\xC3\xA9" + "b";
    // The two bytes of é would end at byte 31, so the whole character is dropped, along with the
    // "b" after it, leaving 29 bytes.
    d.enter("txtnciLocation", -1, split);
    EXPECT_EQ(d.text("txtnciLocation").Text(), std::string(29, 'a'));

    // An empty location is written as an empty string rather than skipped.
    d.enter("txtnciLocation", -1, "");
    EXPECT_EQ(d.deviceValue("nciLocation"), "");
}

TEST_F(OtherInputs, PlaceholdersWriteNothingAndAHugeExponentIsClamped) {
    // Typing "---" into every element of every box writes nothing and shows no message.
    for (const auto& row : input_box_rows::kOtherInputs)
        for (int i = row.first; i <= row.last; ++i)
            d.enter(row.box, i, "---");
    EXPECT_TRUE(d.puts().empty());
    EXPECT_TRUE(shownTexts().empty());

    // Exponents too large for a double are clamped: 1e999 goes to the maximum 120, -1e999 to 0.0,
    // and 1e400 to 122.00.
    d.enter("txtnciByPassTime", 2, "1e999");
    EXPECT_EQ(d.deviceValue("nciBypassTime"), "120");
    d.enter("txtnciSndHrtBt", 3, "-1e999");
    EXPECT_EQ(d.deviceValue("nciSndHrtBt"), "0.0");
    d.enter("txtnviSpaceTemp", 2, "1e400");
    EXPECT_EQ(d.deviceValue("nviSpaceTemp"), "122.00");
}

// Elements 0 and 1 sit on the Status pictures: input boxes like element 2,
// white, in the tab order, with the same check and write.
TEST_F(OtherInputs, TheStatusCopiesAreInputBoxesLikeTheGeneralTabs) {
    struct Case {
        const char* box;
        int index;
        const char* typed;
        const char* shown;
        const char* member;
        double written;
        const char* toolTip;
    } cases[] = {
        {"txtnviSpaceTemp", 0, "70", "70.0", "nviSpaceTemp", 70.0, "nviSpaceTemp"},
        {"txtnviSpaceTemp", 1, "130", "122.0", "nviSpaceTemp", 122.0, "nviSpaceTemp"},
        {"txtnviSetpoint", 0, "74.44", "74.4", "nviSetPoint", 74.4, "nviSetpoint"},
        {"txtnviSetpoint", 1, "40", "50.0", "nviSetPoint", 50.0, "nviSetpoint"},
        {"txtnviSetptOffset", 0, "1.5", "1.5", "nviSetptOffset", 1.5, "nviSetptOffset"},
        {"txtnviSetptOffset", 1, "-20", "-18.0", "nviSetptOffset", -18.0, "nviSetptOffset"},
        {"txtnciByPassTime", 0, "0", "0", "nciBypassTime", 0, "nciBypassTime"},
        {"txtnciByPassTime", 1, "45.5", "46", "nciBypassTime", 46, "nciBypassTime"},
    };
    // Elements 0 and 1 sit on the single and dual compressor pictures. The setpoint's tooltip
    // reads "nviSetpoint" while its member is nviSetPoint.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "(" + std::to_string(c.index) + ")");
        auto& box = d.text(c.box, c.index);
        EXPECT_FALSE(box.Locked());
        EXPECT_EQ(box.BackColor(), platform::ui::kWhite);
        EXPECT_EQ(box.ForeColor(), d.text(c.box, 2).ForeColor());
        EXPECT_EQ(box.ToolTipText(), c.toolTip);
        EXPECT_TRUE(box.TabStop());
        ASSERT_NE(box.Container(), nullptr);
        EXPECT_EQ(box.Container()->Name(),
                  c.index == 0 ? "picSingleCompressorSystem" : "picDualCompressorSystem");
        // Typing marks the box "Busy" until the focus leaves; leaving clears the mark and runs the
        // check and write.
        d.type(c.box, c.index, c.typed);
        EXPECT_EQ(box.Tag(), "Busy");
        d.leave();
        EXPECT_EQ(box.Tag(), "");
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_NEAR(d.deviceNumber(c.member), c.written, 0.02);
        // Drains the messages from the clamped cases (130, 40, -20) so they do not carry into the
        // next case; their text is not checked here.
        shownTexts();
    }
}

TEST_F(OtherInputs, BusyOnEveryElementWhileItHasTheFocus) {
    for (const auto& row : input_box_rows::kOtherInputs)
        for (int i = row.first; i <= row.last; ++i) {
            // "---" writes nothing, so the walk checks only the Busy mark going on at focus and
            // off at leave, for each element of each box.
            d.type(row.box, i, "---");
            EXPECT_EQ(d.text(row.box, i).Tag(), "Busy") << row.box << i;
            d.leave();
            EXPECT_EQ(d.text(row.box, i).Tag(), "") << row.box << i;
        }
}

} // namespace
