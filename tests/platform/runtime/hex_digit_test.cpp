/*
 * Checks the hex digit helpers. It reads one digit of either case as 0 to 15, or -1 when it is not
 * a digit, and writes the upper-case digit for a value's low four bits. It also combines two
 * digits into a byte and tests whether a whole text is hex. Digits that are written must read back
 * to the same value.
 */
#include "platform/runtime/hex_digit.h"

#include <gtest/gtest.h>
#include <string>

using namespace platform::runtime;

TEST(HexDigit, ReadsEitherCaseAndRefusesTheCharactersAroundTheDigits) {
    struct Case {
        char c;
        int value;
    };
    const Case cases[] = {
        {'0', 0},
        {'7', 7},
        {'9', 9},
        {'a', 10},
        {'c', 12},
        {'f', 15},
        {'A', 10},
        {'C', 12},
        {'F', 15},
        // The neighbours of each range in ASCII, and what a text may hold
        // besides: blank, sign, the "x" and "h" of a prefix, NUL, bytes
        // above ASCII.
        {'/', -1},
        {':', -1},
        {'@', -1},
        {'G', -1},
        {'`', -1},
        {'g', -1},
        {' ', -1},
        {'-', -1},
        {'x', -1},
        {'H', -1},
        {'\0', -1},
        {'\x7f', -1},
        {'\xB0', -1},
        {'\xFF', -1},
    };
    for (const auto& c : cases) {
        // The character is cast to int so a failure shows its code, including NUL and bytes above
        // 127.
        EXPECT_EQ(hexDigitValue(c.c), c.value) << static_cast<int>(c.c);
        // isHexDigit must agree with hexDigitValue: true exactly where the value is not -1.
        EXPECT_EQ(isHexDigit(c.c), c.value >= 0) << static_cast<int>(c.c);
    }
}

TEST(HexDigit, WritesUpperCaseDigitsThatReadBack) {
    for (unsigned value = 0; value < 16; ++value) {
        const char digit = hexDigitChar(value);
        // Every digit written reads back as its value, and none is lower case.
        EXPECT_EQ(hexDigitValue(digit), static_cast<int>(value));
        EXPECT_FALSE(digit >= 'a' && digit <= 'f') << digit;
    }
    // Only the low four bits count.
    EXPECT_EQ(hexDigitChar(0x1Au), 'A');
    // Only the low four bits count, so 0xFF gives F just as 0x1A gives A.
    EXPECT_EQ(hexDigitChar(0xFFu), 'F');
}

TEST(HexDigit, TwoDigitsSpellAByteHighDigitFirst) {
    struct Case {
        char high;
        char low;
        int value;
    };
    const Case cases[] = {
        {'0', '0', 0},   {'0', 'f', 15}, {'1', '0', 16}, {'7', 'F', 127}, {'8', '0', 128},
        {'f', 'F', 255}, {'G', '0', -1}, {'0', 'g', -1}, {' ', '1', -1},  {'1', '\0', -1},
    };
    // The first character is the high half, so '7','F' gives 7*16+15 = 127. An invalid digit on
    // either side makes the whole result -1.
    for (const auto& c : cases)
        EXPECT_EQ(hexByteValue(c.high, c.low), c.value) << c.high << c.low;
}

TEST(HexDigit, TextIsHexWhenEveryCharacterIsADigit) {
    struct Case {
        std::string text;
        bool hex;
    };
    const Case cases[] = {
        {"80002D1C0A040401", true},
        {"deadBEEF", true},
        {"0", true},
        {"", false},
        {"12 4", false},
        {"0x1F", false},
        {"1G", false},
        {std::string("A\0B", 3), false},
    };
    // The empty text is not hex. An embedded NUL does not end the check early, so "A\0B" of length
    // 3 fails on the NUL.
    for (const auto& c : cases)
        EXPECT_EQ(isHexText(c.text), c.hex) << c.text;
}
