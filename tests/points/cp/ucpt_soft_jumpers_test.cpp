// UCPTsoftJumpers: sixteen bits, Bit0 first in the text and the most
// significant bit of the first raw byte.

#include "points/cp/ucpt_soft_jumpers.h"
#include "tests/support/points/cp_fixture.h"

#include <array>

using platform::lns::codecs::Bytes;
using points::cp::UCPTsoftJumpers;

namespace test_support {
namespace {

// The property name, also used as its own format name in the write cases.
constexpr const char* kName = "UCPTsoftJumpers";
// Logged whenever text lacks the expected shape, whether in formatted or raw form.
constexpr const char* kUnsupported = "UCPTsoftJumpers.ReadCP - Unsupported format. Reset format in browser..";

// Collects Bit0 to Bit15 in order, so that a whole state can be compared with one EXPECT_EQ.
std::array<bool, 16> bitsOf(const UCPTsoftJumpers& p) {
    return {p.Bit0(), p.Bit1(), p.Bit2(),  p.Bit3(),  p.Bit4(),  p.Bit5(),  p.Bit6(),  p.Bit7(),
            p.Bit8(), p.Bit9(), p.Bit10(), p.Bit11(), p.Bit12(), p.Bit13(), p.Bit14(), p.Bit15()};
}
using Setter = void (UCPTsoftJumpers::*)(bool);
// Indexed by bit number, so that a loop can set any chosen bit through a member pointer.
constexpr Setter kSetters[16] = {
    &UCPTsoftJumpers::setBit0,  &UCPTsoftJumpers::setBit1,  &UCPTsoftJumpers::setBit2,
    &UCPTsoftJumpers::setBit3,  &UCPTsoftJumpers::setBit4,  &UCPTsoftJumpers::setBit5,
    &UCPTsoftJumpers::setBit6,  &UCPTsoftJumpers::setBit7,  &UCPTsoftJumpers::setBit8,
    &UCPTsoftJumpers::setBit9,  &UCPTsoftJumpers::setBit10, &UCPTsoftJumpers::setBit11,
    &UCPTsoftJumpers::setBit12, &UCPTsoftJumpers::setBit13, &UCPTsoftJumpers::setBit14,
    &UCPTsoftJumpers::setBit15};

// Bits given as "1"/"0" digits, Bit0 first.
std::array<bool, 16> bits(const std::string& digits) {
    // Only the first 16 characters are read, and any character other than '1' counts as clear;
    // callers must pass at least 16.
    std::array<bool, 16> b{};
    for (std::size_t k = 0; k < 16; ++k)
        b[k] = digits[k] == '1';
    return b;
}

// The shared fixture takes the property name and supplies point, setFormat, raw and setRaw.
class UCPTsoftJumpersTest : public WshpPropertyTest<UCPTsoftJumpers> {
  protected:
    UCPTsoftJumpersTest() : WshpPropertyTest(kName) {}
};

// Bit k is read from character 2k, the odd one-based positions. In the third case '7' and '9' read
// as set and 'x' as clear; in the fourth, the extra blank moves the last '1' to an index that no
// bit reads.
TEST_F(UCPTsoftJumpersTest, FormattedReadTakesTheOddPositions) {
    const struct {
        std::string text;
        std::string bits;
    } cases[] = {
        {"1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1", "1000000000000001"},
        {"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0000000000000000"},
        {"7 x 0 9 0 0 0 0 0 0 0 0 0 0 0 1", "1001000000000001"},
        {"1  0 0 0 0 0 0 0 0 0 0 0 0 0 1", "1000000000000000"}, // fixed positions, wherever the blanks stand
    };
    for (const auto& c : cases) {
        nextValueText(kName, c.text);
        point.ReadCP();
        EXPECT_EQ(bitsOf(point), bits(c.bits)) << c.text;
    }
    EXPECT_TRUE(log.lines.empty());
}

// Fourteen blanks are too few, so the whole text is refused. The bits keep the earlier read plus
// the local setBit3, Changed is cleared, and kUnsupported is logged.
TEST_F(UCPTsoftJumpersTest, FormattedTextWithFewerThanFifteenBlanksKeepsTheBits) {
    nextValueText(kName, "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    point.ReadCP();
    point.setBit3(true);
    nextValueText(kName, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    point.ReadCP();
    EXPECT_EQ(bitsOf(point), bits("1001000000000001"));
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(log.lines, std::vector<std::string>{kUnsupported});
}

// Raw text is two tab-separated bytes: the high bit of the first is Bit0 and the low bit of the
// second is Bit15, so "1\t128" sets Bit7 and Bit8. A byte count other than two keeps the previous
// bits and logs kUnsupported.
TEST_F(UCPTsoftJumpersTest, RawReadFollowsTheBitOrder) {
    setFormat("RAW");
    const struct {
        std::string text;
        std::string bits;
        std::vector<std::string> lines;
    } cases[] = {
        {"128\t1", "1000000000000001", {}},
        {"0\t255", "0000000011111111", {}},
        {"1\t128", "0000000110000000", {}},
        {"128", "0000000110000000", {kUnsupported}},
        {"1\t2\t3", "0000000110000000", {kUnsupported}},
        {"300\t1", "0000000000000001", {"Error-Overflow Line 30 UCPTsoftJumpers.ReadCP"}},
    };
    for (const auto& c : cases) {
        clearLog();
        nextValueText(kName, c.text);
        point.ReadCP();
        EXPECT_EQ(bitsOf(point), bits(c.bits)) << c.text;
        EXPECT_EQ(log.lines, c.lines) << c.text;
    }
}

TEST_F(UCPTsoftJumpersTest, AnyOtherFormatIsSwitchedToRawAndParsed) {
    // 64 in the first byte is Bit1 and 1 in the second is Bit15, which matches the Data line shown
    // before the switch.
    wshp(kName)->setRawValue({64, 1});
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_state", platform::lns::Times::Once);
    point.ReadCP();
    EXPECT_EQ(bitsOf(point), bits("0100000000000001"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"UCPTsoftJumpers.ReadCP - Unsupported DS format.",
                                                   "            Data = >0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1<",
                                                   "            Attempting to force to >RAW< DSformatType...",
                                                   "            Success"}));

    clearLog();
    setFormat(kName);
    // When the switch cannot take, the failure line is labelled "CP.FormatName", unlike the write
    // path.
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_state", platform::lns::Times::Always);
    point.ReadCP();
    EXPECT_EQ(log.lines.back(), "            Failed... CP.FormatName = >SNVT_state<");
}

TEST_F(UCPTsoftJumpersTest, WriteSendsTheBitsInEveryForm) {
    point.ReadCP();
    faults().clearCalls();
    // Right after a read nothing has changed, so WriteCP makes no call at all.
    point.WriteCP();
    EXPECT_EQ(callsTo(kName), 0);

    // Bit 0 maps to 128 in the first byte, bit 15 to 1 in the second and bit 8 to 128 in the
    // second, the same in all three format forms.
    const struct {
        std::string format;
        int bit;
        Bytes bytes;
    } cases[] = {{kName, 0, {128, 0}},
                 {kName, 15, {0, 1}},
                 {"RAW", 0, {128, 0}},
                 {"RAW", 15, {0, 1}},
                 {"#0000000000000000[0].UCPTsoftJumpers", 8, {0, 128}}};
    for (const auto& c : cases) {
        setFormat(c.format);
        // A fresh point is bound after setFormat, so each write starts from the format just set.
        UCPTsoftJumpers p;
        bind(p, 2, kName);
        for (int k = 0; k < 16; ++k)
            (p.*kSetters[k])(k == c.bit);
        p.WriteCP();
        EXPECT_FALSE(p.Changed());
        EXPECT_EQ(raw(), c.bytes) << c.format << " bit " << c.bit;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(UCPTsoftJumpersTest, SettingABitToItsOwnValueStillWrites) {
    point.ReadCP();
    faults().clearCalls();
    // Setting a bit marks Changed even when the value is the same, so one put follows.
    point.setBit0(point.Bit0());
    EXPECT_TRUE(point.Changed());
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 1);
}

TEST_F(UCPTsoftJumpersTest, UnknownFormatOnWriteSwitchesOrPutsNothing) {
    point.ReadCP();
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_state", platform::lns::Times::Once);
    point.setBit0(true);
    point.WriteCP();
    // 192 is 128 for Bit0 plus 64 for Bit1, which was already set by the earlier read.
    EXPECT_EQ(raw(), (Bytes{192, 0}));
    EXPECT_EQ(log.lines[0],
              "UCPTsoftJumpers-StrToNV->SNVT_state< not supported for >0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0<");

    clearLog();
    faults().clearCalls();
    // With Times::Always nothing is put, yet Changed is still cleared.
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_state", platform::lns::Times::Always);
    point.setBit0(false);
    point.WriteCP();
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(log.lines.back(), "            Failed... FormatName = >SNVT_state<");
}

TEST_F(UCPTsoftJumpersTest, WriteThenReadGivesTheBitsBack) {
    for (const std::string format : {kName, "RAW"}) {
        setFormat(format);
        // The read at the start of each pass reloads the device state before the three bits are
        // set.
        point.ReadCP();
        point.setBit2(true);
        point.setBit9(true);
        point.setBit15(true);
        point.WriteCP();
        UCPTsoftJumpers other;
        bind(other, 2, kName);
        other.ReadCP();
        EXPECT_EQ(bitsOf(other), bitsOf(point)) << format;
    }
}

} // namespace
} // namespace test_support
