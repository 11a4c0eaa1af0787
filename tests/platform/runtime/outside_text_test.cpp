// Outside text in messages: quoted once, escaped, shortened.

#include "platform/runtime/outside_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::runtime::quoteOutsideText;

TEST(OutsideText, QuotesEscapesAndShortens) {
    struct Case {
        std::string text;
        std::size_t maxLength;
        std::string shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"warm", 80, "\"warm\""},
             {"", 80, "\"\""},
             {"a\tb\r\nc", 80, "\"a\\tb\\r\\nc\""},
             {"\x1b[2J\x07", 80, "\"\\x1b[2J\\x07\""},
             {"say \"hi\" \\ bye", 80, "\"say \\\"hi\\\" \\\\ bye\""},
             {"\x7f", 80, "\"\\x7f\""},
             {"abcdefgh", 3, "\"abc\"... (8 bytes)"},
             {"abc", 3, "\"abc\""},
             {std::string(480000, 'x'), 5, "\"xxxxx\"... (480000 bytes)"},
             // Bytes above 0x7f pass: UTF-8 texts stay readable.
             {"22 \xc2\xb0"
              "C",
              80,
              "\"22 \xc2\xb0"
              "C\""},
         }) {
        EXPECT_EQ(quoteOutsideText(c.text, c.maxLength), c.shown);
    }
}

} // namespace
