/*
 * Checks the 16-bit word helpers. Two bytes combine high byte first, either unsigned or as two's
 * complement. wordBytes splits any integer back into the same two bytes by keeping only its low 16
 * bits.
 */
#include "platform/runtime/word16.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace platform::runtime;

TEST(Word16, TheSameTwoBytesReadUnsignedAndSigned) {
    struct Case {
        std::uint8_t high;
        std::uint8_t low;
        int asUnsigned;
        int asSigned;
    };
    // Worked numbers: 9*256+196 gives 2500. The bytes 252, 24 give 64536 unsigned, and 64536-65536
    // gives -1000 signed.
    const Case cases[] = {
        {0, 0, 0, 0},
        {0, 1, 1, 1},
        {9, 196, 2500, 2500},
        {127, 255, 32767, 32767},
        // The high bit is the sign only for the signed reader.
        {128, 0, 32768, -32768},
        {252, 24, 64536, -1000},
        {255, 255, 65535, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unsignedWord(c.high, c.low), c.asUnsigned) << c.asUnsigned;
        EXPECT_EQ(signedWord(c.high, c.low), c.asSigned) << c.asUnsigned;
        // Writing either value back gives the same bytes.
        EXPECT_EQ(wordBytes(c.asUnsigned), std::make_pair(c.high, c.low)) << c.asUnsigned;
        EXPECT_EQ(wordBytes(c.asSigned), std::make_pair(c.high, c.low)) << c.asSigned;
    }
}

TEST(Word16, WritingKeepsOnlyTheLow16Bits) {
    struct Case {
        std::int64_t value;
        std::uint8_t high;
        std::uint8_t low;
    };
    // The value -32769 wraps to 32767 (0x7FFF), giving bytes 127 and 255. 0x12345678 keeps only
    // 0x5678.
    const Case cases[] = {
        {65536, 0, 0}, {65537, 0, 1}, {-65536, 0, 0}, {-32769, 127, 255}, {0x12345678, 0x56, 0x78},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordBytes(c.value), std::make_pair(c.high, c.low)) << c.value;
}
