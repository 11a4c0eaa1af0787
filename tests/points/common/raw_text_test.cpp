/*
 * Tests the text and byte helpers used for raw values. They find delimiters, split at the first
 * one and join bytes into tab-separated decimal text. They also pack and unpack 16-bit words, with
 * range checks that throw PlatformError.
 */
#include "platform/runtime/platform_error.h"
#include "points/common/raw_text.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

using namespace points;
using platform::runtime::PlatformError;

TEST(FindDelimiters, GivesOneBasedPositionsUpToTheLimit) {
    // Positions are one-based: the tab at index 1 of "1\t2" is reported as 2.
    EXPECT_EQ(findDelimiters("1\t2", '\t', 5), (std::vector<std::size_t>{2}));
    // Seven tabs give only the first five positions because of the limit.
    EXPECT_EQ(findDelimiters("\t\t\t\t\t\t\t", '\t', 5), (std::vector<std::size_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(findDelimiters("", '\t', 5).empty());
    // The limit caps the count too: there are two commas, but with limit 1 the count is 1.
    EXPECT_EQ(countDelimiters("a,b,c", ',', 1), 1u);
}

TEST(SplitAtFirst, KeepsEverythingAfterTheFirstDelimiter) {
    EXPECT_EQ(splitAtFirst("1\t2\t3", '\t'), std::make_pair(std::string("1"), std::string("2\t3")));
    EXPECT_EQ(splitAtFirst("12", '\t'), std::make_pair(std::string("12"), std::string()));
    // A lone delimiter gives two empty parts.
    EXPECT_EQ(splitAtFirst("\t", '\t'), std::make_pair(std::string(), std::string()));
}

TEST(RawText, JoinsDecimalBytesWithTabs) {
    EXPECT_EQ(rawText({9, 196}), "9\t196");
    EXPECT_EQ(rawText({7}), "7");
    EXPECT_EQ(rawText(std::vector<std::uint8_t>{0, 255}), "0\t255");
}

TEST(SignedWord, TakesTheHighBitAsSign) {
    EXPECT_EQ(signedWord(0, 0), 0);
    EXPECT_EQ(signedWord(255, 255), -1);
    EXPECT_EQ(signedWord(127, 255), 32767);
    // 128 in the high byte sets the sign bit: 128 × 256 = 32768, which reads as -32768.
    EXPECT_EQ(signedWord(128, 0), -32768);
}

struct BytesCase {
    double value;
    int high;
    int low;
};

TEST(ValueToBytes, RoundsHalfToEvenAndKeepsTheLow16Bits) {
    // 2500 = 9 × 256 + 196. -1000 wraps to 64536 = 252 × 256 + 24. 65537 keeps only its low 16
    // bits, which is 1.
    const BytesCase cases[] = {{2.5, 0, 2},   {3.5, 0, 4},    {-1, 255, 255},
                               {65537, 0, 1}, {2500, 9, 196}, {-1000, 252, 24}};
    for (const auto& c : cases) {
        const auto [high, low] = valueToBytes(c.value);
        EXPECT_EQ(high, c.high) << c.value;
        EXPECT_EQ(low, c.low) << c.value;
    }
    EXPECT_THROW(valueToBytes(3e10), PlatformError);
}

TEST(SplitWord, RefusesValuesThatDoNotFitTheField) {
    EXPECT_EQ(splitWord(65535, WordKind::Unsigned), std::make_pair(std::uint8_t{255}, std::uint8_t{255}));
    EXPECT_EQ(splitWord(-32768, WordKind::Signed), std::make_pair(std::uint8_t{128}, std::uint8_t{0}));
    for (double bad : {65536.0, -1.0, 1e12}) {
        try {
            splitWord(bad, WordKind::Unsigned);
            ADD_FAILURE() << bad;
        } catch (const PlatformError& e) {
            // Every refused value must carry error number 6.
            EXPECT_EQ(e.number, 6);
        }
    }
    EXPECT_THROW(splitWord(32768, WordKind::Signed), PlatformError);
    EXPECT_THROW(splitWord(-32769, WordKind::Signed), PlatformError);
}

TEST(HexToByte, TakesTheLastTwoDigitsAndLogsTextThatIsNotHex) {
    test_support::LogCapture log;
    EXPECT_EQ(hexToByte("7F", "SNVT_temp_p"), 127);
    EXPECT_EQ(hexToByte("1A7F", "SNVT_temp_p"), 127);
    EXPECT_EQ(hexToByte("a", "SNVT_temp_p"), 10);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(hexToByte("ZZ", "SNVT_temp_p"), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    // The log line runs the procedure name straight on after the description, with no space
    // between them.
    EXPECT_EQ(log.lines[0], "Error: 13. Type mismatchSNVT_temp_p.HexToByte");
}
