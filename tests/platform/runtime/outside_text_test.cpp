#include "platform/runtime/outside_text.h"

#include <gtest/gtest.h>
#include <string>

using platform::runtime::quoteOutsideText;

TEST(OutsideText, IsQuotedWithControlCharactersAndBrokenUtf8Escaped) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"", "\"\""},
        {"WSHP Demo", "\"WSHP Demo\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line\nnext\r\tend", "\"line\\nnext\\r\\tend\""},
        // A terminal's escape sequence and the bell never reach the screen.
        {"\x1b[2J\a", "\"\\x1B[2J\\x07\""},
        {std::string("nul\0x", 5), "\"nul\\x00x\""},
        {"\x7f", "\"\\x7F\""},
        // Letters of other languages stay readable.
        {"Temp\xC3\xA9rature \xE2\x84\x83", "\"Temp\xC3\xA9rature \xE2\x84\x83\""},
        // The C1 control CSI, a lone continuation byte, a cut sequence, an
        // overlong slash and a surrogate.
        {"\xC2\x9B", "\"\\xC2\\x9B\""},
        {"\x80", "\"\\x80\""},
        {"\xE2\x84", "\"\\xE2\\x84\""},
        {"\xC0\xAF", "\"\\xC0\\xAF\""},
        {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoteOutsideText(c.text), c.shown) << c.shown;
}

TEST(OutsideText, LongTextIsCutOnceWithItsLength) {
    const std::string text(480000, 'x');
    const std::string shown = quoteOutsideText(text, 10);
    EXPECT_EQ(shown, "\"xxxxxxxxxx\"... (480000 bytes)");
    EXPECT_LT(quoteOutsideText(text).size(), 100u);
    // Exactly the limit is shown whole; escapes count as one character.
    EXPECT_EQ(quoteOutsideText("abc", 3), "\"abc\"");
    EXPECT_EQ(quoteOutsideText("\n\n\n\n", 2), "\"\\n\\n\"... (4 bytes)");
}
