/*
 * Table-driven tests for the text helpers in the shell's main module: SplitAt, HexToLong,
 * LongToHex, and the object-type and command name tables. Errors surface as PlatformError numbers,
 * which errorOf turns into plain ints so each case can be compared in one line.
 */
#include "platform/runtime/platform_error.h"
#include "shell/m_main.h"

#include <gtest/gtest.h>

namespace {

// A call that does not throw gives 0, and no case below expects 0 as an error.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::runtime::PlatformError& e) {
        return e.number;
    }
    return 0;
}

// When the separator is missing, the whole text is returned and the rest is empty. The result
// keeps its spaces ("a "), while the rest is trimmed ("b"). Matching is case-sensitive. Only one
// character is skipped after the separator, so "::" leaves ":b".
TEST(SplitAtTest, SplitsAtTheFirstSeparatorAndTrimsTheRest) {
    struct Case {
        const char* text;
        const char* separator;
        const char* result;
        const char* rest;
    } cases[] = {
        {"a/b/c", "/", "a", "b/c"},     {"abc", "/", "abc", ""}, {"/x", "/", "", "x"},
        {"a / b ", "/", "a ", "b"},     {"a/", "/", "a", ""},    {"", "/", "", ""},
        {"Net:Sys", ":", "Net", "Sys"}, {"aXb", "x", "aXb", ""}, // letter case counts
        {"a::b", "::", "a", ":b"},                               // one character is skipped
        {"[4].X", "[", "", "4].X"},
    };
    for (const auto& c : cases) {
        // rest starts as "old" to show it is overwritten even when the new rest is empty.
        std::string rest = "old";
        EXPECT_EQ(shell::SplitAt(c.text, c.separator, rest), c.result) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

// The result is taken before rest is written, so passing the same string for both still splits
// correctly.
TEST(SplitAtTest, TextAndRestMayBeOneVariable) {
    std::string path = "Subsystem 1/Device 1";
    std::string first = shell::SplitAt(path, "/", path);
    EXPECT_EQ(first, "Subsystem 1");
    EXPECT_EQ(path, "Device 1");
}

// The "&H" and "0x"/"0X" prefixes and bare digits are all accepted, in either letter case; an
// empty text or a prefix alone reads as 0.
TEST(HexToLongTest, ReadsHexInItsThreeSpellings) {
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"&H1F", 31}, {"0x1f", 31}, {"1F", 31},    {"", 0},
        {"&H", 0},    {"0X", 0},    {"00FF", 255}, {"7FFFFFFF", 2147483647},
        {"3F", 63},   {"ab", 171},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::HexToLong(c.text), c.value) << c.text;
}

// A sign or a space gives 5. Values from 80000000 up give 6. A run of 300 zeros also gives 6, so
// length alone is refused, whatever the value.
TEST(HexToLongTest, RefusesNonDigitsWith5AndTooLargeWith6) {
    struct Case {
        const char* text;
        int error;
    } cases[] = {
        {"1G", 5}, {"-1", 5}, {" 1", 5}, {"1 ", 5}, {"80000000", 6}, {"FFFFFFFF", 6}, {"100000000", 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { shell::HexToLong(c.text); }), c.error) << c.text;
    EXPECT_EQ(errorOf([] { shell::HexToLong(std::string(300, '0')); }), 6);
}

// Digits are cut from the left to fit the width: 4096 at width 2 gives "00", and -1 at width 4
// gives "FFFF". A wider width pads the 32-bit pattern with zeros, and a negative width throws 5.
TEST(LongToHexTest, PadsOrCutsToTheWidth) {
    struct Case {
        std::int32_t value;
        std::int16_t width;
        const char* text;
    } cases[] = {
        {255, 4, "00FF"}, {4096, 2, "00"}, {-1, 4, "FFFF"}, {-1, 10, "00FFFFFFFF"},
        {0x3F, 2, "3F"},  {0, 0, ""},      {171, 1, "B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::LongToHex(c.value, c.width), c.text) << c.value << " " << c.width;
    EXPECT_EQ(errorOf([] { shell::LongToHex(1, -1); }), 5);
}

// Every id from 0 to 52 except 49 has a name. Other ids read "Custom ID =" followed by the number
// with a leading space for non-negative values, hence " 49" but "-3".
TEST(NameTablesTest, ObjectTypeNames) {
    struct Case {
        std::int16_t id;
        const char* text;
    } cases[] = {
        {0, "Object Server"},
        {7, "Application Device"},
        {18, "Connections"},
        {30, "Component Application"},
        {43, "Connection Description Templates"},
        {48, "Detail Info"},
        {49, "Custom ID =  49"},
        {50, "Extension"},
        {52, "Recovery Status"},
        {53, "Custom ID =  53"},
        {-3, "Custom ID = -3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::ObjectTypeName(c.id), c.text) << c.id;
    for (std::int16_t id = 0; id <= 52; ++id)
        EXPECT_EQ(shell::ObjectTypeName(id).rfind("Custom", 0) == 0, id == 49) << id;
}

// Unnamed commands read "Custom command" and the number with no sign padding, negatives included.
TEST(NameTablesTest, CommandNames) {
    struct Case {
        std::int32_t id;
        const char* text;
    } cases[] = {
        {1, "New"},
        {13, "Configure"},
        {34, "Wink"},
        {50, "Register"},
        {61, "Monitor Recovery"},
        {70, "Security Level"},
        {0, "Custom command 0"},
        {99, "Custom command 99"},
        {-1, "Custom command -1"},
        {51, "Custom command 51"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::CommandName(c.id), c.text) << c.id;
}

} // namespace
