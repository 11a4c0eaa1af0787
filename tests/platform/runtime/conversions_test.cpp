/*
 * Pins down the runtime's number conversions. leadingNumber reads a number at the start of a text,
 * skipping blanks anywhere, while toNumber and isNumeric require the whole text to be a number.
 * Rounding to whole types sends halves to even and raises an error out of range; numberToText
 * shows up to fifteen significant digits; formatNumber applies a few display patterns, rounding
 * halves away from zero. Errors come out as PlatformError numbers read through errorNumberOf: 6
 * for overflow, 13 for text that is not a number, and 5 for a refused pattern.
 */
#include "platform/runtime/conversions.h"
#include "tests/support/raised_error.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace platform::runtime;

namespace {

using test_support::errorNumberOf;

// One input text and the double expected from it.
struct TextCase {
    const char* text;
    double value;
};

} // namespace

TEST(LeadingNumber, ReadsTheNumberAtTheStartAndIgnoresBlanksAnywhere) {
    // Some worked cases. "1 2 3" reads as 123 because blanks are dropped even inside the number,
    // and "--5" reads as 0 because the second sign ends it. "2d3" is 2000, since d is an exponent
    // letter like e, while "1e" and "1e+" are 1, ignoring the unfinished exponent. "3,5" stops at
    // the comma, and "\r5" is 0 because a carriage return is not skipped as a blank.
    const TextCase cases[] = {
        {"", 0},         {"abc", 0},       {"-", 0},           {".", 0},         {"+", 0},
        {"72.5", 72.5},  {"  72.5", 72.5}, {"1 2 3", 123},     {"1\t2\n3", 123}, {"- 5", -5},
        {"+5", 5},       {"--5", 0},       {".5", 0.5},        {"-.5", -0.5},    {"5.", 5},
        {"12abc", 12},   {"12.5.3", 12.5}, {"3,5", 3},         {"1e3", 1000},    {"1.5E-2", 0.015},
        {"2d3", 2000},   {"1e", 1},        {"1e+", 1},         {"1E 2", 100},    {"7 HVAC", 7},
        {"0.0 1", 0.01}, {"1e-400", 0},    {"327.67", 327.67}, {"\r5", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumber, ANumberBeyondTheRangeOfADoubleIsAnOverflow) {
    // A number beyond the range of a double raises 6 for either sign, instead of giving infinity.
    EXPECT_EQ(errorNumberOf([] { leadingNumber("1e400"); }), 6);
    EXPECT_EQ(errorNumberOf([] { leadingNumber("-1e99999999999999999999"); }), 6);
}

TEST(LeadingNumber, TheSaturatingReaderTakesTheLargestDoubleOfTheSignInsteadOfOverflowing) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // The text is read the same way, but a magnitude that is too large clamps to plus or minus the
    // largest double. Underflow still gives 0, and "- 1 e 999" shows that blanks are skipped even
    // inside the exponent.
    const TextCase cases[] = {
        {"1e400", kMax},      {"-1e99999999999999999999", -kMax},
        {"9.9E+308 F", kMax}, {"72.5", 72.5},
        {"1e-400", 0},        {"abc", 0},
        {"- 1 e 999", -kMax},
    };
    // EXPECT_EQ is used rather than DOUBLE_EQ, because the clamped results must equal the largest
    // double exactly.
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumberSaturating(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumber, IgnoresTheUsersLocale) {
    // A locale with a decimal comma must not change how "72.5" reads.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The locale name is copied because a later setlocale call may overwrite the returned string;
    // if the query gave nothing, "C" is restored instead.
    const std::string saved = previous ? previous : "C";
    // The test skips instead of failing where this locale is missing. The EXPECTs below do not
    // return early, so the restore at the end always runs.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_DOUBLE_EQ(leadingNumber("72.5"), 72.5);
    EXPECT_EQ(numberToText(72.5), "72.5");
    EXPECT_EQ(formatNumber(72.5, "#0.0"), "72.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ToNumber, TakesTheWholeTextAsANumber) {
    // Blanks and tabs around the number are allowed. Unlike leadingNumber, an inner blank or any
    // trailing text makes the whole text invalid.
    const TextCase good[] = {
        {"5", 5}, {" 5 ", 5}, {"-17.25", -17.25}, {"+.5", 0.5}, {"1e3", 1000}, {"\t72.5\t", 72.5}, {"0", 0},
    };
    for (const auto& c : good) {
        EXPECT_DOUBLE_EQ(toNumber(c.text), c.value) << '"' << c.text << '"';
        EXPECT_TRUE(isNumeric(c.text)) << '"' << c.text << '"';
    }
    // Each bad text must raise 13 from toNumber and give false from isNumeric, so the two checks
    // always agree.
    for (const char* bad : {"", " ", "abc", "12abc", "1 2", ".", "-", "1e", "1,5", "NULL", "5-"}) {
        EXPECT_EQ(errorNumberOf([&] { toNumber(bad); }), 13) << '"' << bad << '"';
        EXPECT_FALSE(isNumeric(bad)) << '"' << bad << '"';
    }
    // Well-formed text that is out of range gives 6, not 13.
    EXPECT_EQ(errorNumberOf([] { toNumber("1e999"); }), 6);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        std::int32_t rounded;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2}, {3.5, 4}, {-0.5, 0},  {-1.5, -2}, {-2.5, -2},
        {30.5, 30}, {31.5, 32}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {0, 0},     {-32768, -32768},
    };
    // Every case fits in 16 bits, so both widths must give the same result.
    for (const auto& c : cases) {
        EXPECT_EQ(roundToInt32(c.value), c.rounded) << c.value;
        EXPECT_EQ(roundToInt16(c.value), c.rounded) << c.value;
    }
    // 1e9 + 0.5 is exact in a double, so this true halfway case goes to the even neighbour,
    // 1000000000.
    EXPECT_EQ(roundToInt32(1e9 + 0.5), 1000000000);
}

TEST(Rounding, AResultOutsideTheTypeIsAnOverflow) {
    // Results exactly at the limit pass. 2147483647.5 rounds to 2147483648, which overflows, while
    // -2147483648.5 rounds to the even -2147483648, which fits. NaN and infinity also raise 6.
    EXPECT_EQ(roundToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(roundToInt32(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(errorNumberOf([] { roundToInt32(2147483647.5); }), 6);
    EXPECT_EQ(errorNumberOf([] { roundToInt32(-2147483649.0); }), 6);
    EXPECT_EQ(errorNumberOf([] { roundToInt32(std::numeric_limits<double>::quiet_NaN()); }), 6);
    EXPECT_EQ(errorNumberOf([] { roundToInt32(std::numeric_limits<double>::infinity()); }), 6);

    EXPECT_EQ(roundToInt16(32767.4), 32767);
    EXPECT_EQ(roundToInt16(-32768.5), -32768);
    EXPECT_EQ(errorNumberOf([] { roundToInt16(32767.5); }), 6);
    EXPECT_EQ(errorNumberOf([] { roundToInt16(-32769); }), 6);

    // 254.5 goes to the even 254, but 255.5 would give 256, outside a byte. -0.5 rounds to 0,
    // which fits, while -0.6 rounds to -1 and overflows.
    EXPECT_EQ(roundToByte(255.4), 255);
    EXPECT_EQ(roundToByte(-0.5), 0);
    EXPECT_EQ(roundToByte(254.5), 254);
    EXPECT_EQ(errorNumberOf([] { roundToByte(255.5); }), 6);
    EXPECT_EQ(errorNumberOf([] { roundToByte(-0.6); }), 6);
}

TEST(Rounding, TextToWholeNumberChecksTheTextFirst) {
    // " 41.5 " passes the whole-text check and then rounds to the even 42. "256" is valid text but
    // does not fit a byte, so it raises 6 rather than 13.
    EXPECT_EQ(textToInt32(" 41.5 "), 42);
    EXPECT_EQ(textToInt16("-7"), -7);
    EXPECT_EQ(textToByte("200"), 200);
    EXPECT_EQ(errorNumberOf([] { textToInt32("x"); }), 13);
    EXPECT_EQ(errorNumberOf([] { textToByte("256"); }), 6);
}

TEST(Rounding, ToDecimalPlacesSendsHalvesOfTheDecimalValueToEven) {
    // Halves are judged on the decimal value as written. To one place 12.45 gives 12.4 and 12.55
    // gives 12.6; to two places 1.005 gives 1.0 and 1.015 gives 1.02.
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {12.46, 1, 12.5}, {12.44, 1, 12.4},   {12.45, 1, 12.4}, {12.55, 1, 12.6}, {72.05, 1, 72.0},
        {72.25, 1, 72.2}, {-12.45, 1, -12.4}, {30.5, 0, 30},    {31.5, 0, 32},    {0.04, 1, 0},
        {9.96, 1, 10},    {326.96, 1, 327},   {1.005, 2, 1.0},  {1.015, 2, 1.02}, {68.25, 1, 68.2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
}

TEST(NumberToText, UpToFifteenSignificantDigits) {
    // With fifteen significant digits, -160/9 becomes -17.7777777777778 and 0.1+0.2 shows as 0.3.
    // 999999999999999.9 rounds up to sixteen digits and so switches to exponent form, 1E+15.
    // Values below 0.0001 use a two-digit exponent such as 1E-05, and negative zero prints as 0.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {-160.0 / 9.0, "-17.7777777777778"},
        {75, "75"},
        {-0.0, "0"},
        {0, "0"},
        {-1.5, "-1.5"},
        {72, "72"},
        {68.25, "68.25"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.3"},
        {327.67, "327.67"},
        {621.802, "621.802"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012, "-1.2E-05"},
        {4294967295.0, "4294967295"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberToText(c.value), c.text) << c.text;
}

TEST(FormatNumber, DisplayPatternsRoundHalvesAwayFromZero) {
    // "#0.0" keeps one decimal and at least one integer digit, "#.0" drops a zero integer part
    // (0.5 gives ".5"), and "00" pads to two digits. Halves go away from zero: 12.5 gives 13 and
    // 1.005 with "0.00" gives 1.01. A result that rounds to zero loses its sign (-0.04 gives
    // "0.0"), while -0.05 keeps it as "-0.1".
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {72, "#0.0", "72.0"},
        {72.46, "#0.0", "72.5"},
        {0.25, "#0.0", "0.3"},
        {72.05, "#0.0", "72.1"},
        {-72.05, "#0.0", "-72.1"},
        {-3.2, "#0.0", "-3.2"},
        {326.96, "#0.0", "327.0"},
        {0.04, "#0.0", "0.0"},
        {-0.04, "#0.0", "0.0"},
        {-0.05, "#0.0", "-0.1"},
        {9.95, "#0.0", "10.0"},
        {12.5, "#0", "13"},
        {-12.5, "#0", "-13"},
        {12.4, "#0", "12"},
        {0.4, "#0", "0"},
        {65535, "#0", "65535"},
        {1e20, "#0", "100000000000000000000"},
        {72.5, "#.0", "72.5"},
        {75, "#.0", "75.0"},
        {0.5, "#.0", ".5"},
        {-3, "#.0", "-3.0"},
        {-0.5, "#.0", "-.5"},
        {0.04, "#.0", ".0"},
        {1.25, "0.0", "1.3"},
        {0, "0.0", "0.0"},
        {-0.0, "0.0", "0.0"},
        {7, "00", "07"},
        {1.005, "0.00", "1.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

TEST(FormatNumber, UnknownPatternsAreRefused) {
    // The empty pattern, digit grouping, a percent sign, an optional decimal digit and a doubled
    // point all raise 5.
    for (const char* pattern : {"", "#,##0", "0.0%", "0.#", "0..0"})
        EXPECT_EQ(errorNumberOf([&] { formatNumber(1, pattern); }), 5) << pattern;
}
