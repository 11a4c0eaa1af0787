/*
 * Checks the bit-field codecs, which show each bit of a point as a 0 or 1 digit. Bit 0 is the most
 * significant bit of the first byte and is shown first. SNVT_state separates its digits with
 * commas, while SNVT_state_64 and UCPTsoftJumpers use spaces. Parsing accepts tab, comma or space
 * separators, and is checked through the checkTwoWay, checkAccepted and checkRefused tables from
 * codec_cases.h.
 */
#include "codec_cases.h"

namespace codec_test {
namespace {

// Puts the separator between each pair of characters and never at either end, so "101" with ','
// gives "1,0,1" and empty digits give empty text.
std::string joined(const std::string& digits, char separator) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0)
            text.push_back(separator);
        text.push_back(digits[i]);
    }
    return text;
}

TEST(BitFieldCodecs, SnvtStateShowsSixteenDigitsBitZeroFirstWithCommas) {
    // Each byte is read from its most significant bit down: 129 is 10000001 and 2 is 00000010,
    // which gives "1000000100000010".
    checkTwoWay({
        {"SNVT_state", "SNVT_state", {128, 0}, joined("1000000000000000", ',')},
        {"SNVT_state", "SNVT_state", {0, 1}, joined("0000000000000001", ',')},
        {"SNVT_state", "SNVT_state", {129, 2}, joined("1000000100000010", ',')},
        {"SNVT_state", "SNVT_state", {255, 255}, joined("1111111111111111", ',')},
        {"#0000000000000000[0].SNVT_state", "SNVT_state", {0, 0}, joined("0000000000000000", ',')},
    });
    // Sixteen digits plus fifteen commas make 31 characters.
    EXPECT_EQ(codecFor("SNVT_state", "SNVT_state")->format({128, 0}).size(), 31u);
}

TEST(BitFieldCodecs, SnvtStateTakesCommasAsReadAndTabsAsWritten) {
    // Tab, comma and space all work as separators, and blanks around a field are skipped. In the
    // last case a digit 7 in the last place sets bit 15, which gives {128, 1}.
    checkAccepted({
        {"SNVT_state", "SNVT_state", joined("1000000010000000", '\t'), {128, 128}},
        {"SNVT_state", "SNVT_state", joined("1000000010000000", ','), {128, 128}},
        {"SNVT_state", "SNVT_state", joined("1000000010000000", ' '), {128, 128}},
        {"SNVT_state", "SNVT_state", "1, 0,0,0,0,0,0,0,0,0,0,0,0,0,0, 7", {128, 1}},
    });
    // Fifteen digits, seventeen digits, a letter, an empty field between commas and two decimal
    // bytes in the raw layout are all refused; 2 is the point's size.
    checkRefused({
        {"SNVT_state", "SNVT_state", joined("100000001000000", ','), 2},
        {"SNVT_state", "SNVT_state", joined("10000000100000001", '\t'), 2},
        {"SNVT_state", "SNVT_state", joined("100000001000000x", ','), 2},
        {"SNVT_state", "SNVT_state", "1,,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 2},
        {"SNVT_state", "SNVT_state", "128\t0", 2},
    });
}

TEST(BitFieldCodecs, SnvtState64ShowsAllSixtyFourAndTakesFewerClearingTheRest) {
    // Byte 3 holding 1 is bit 31, the lowest bit of the fourth byte, which matches digits[31].
    Bytes bit0And31{128, 0, 0, 1, 0, 0, 0, 0};
    std::string digits(64, '0');
    digits[0] = '1';
    digits[31] = '1';
    checkTwoWay({{"SNVT_state_64", "SNVT_state_64", bit0And31, joined(digits, ' ')},
                 {"SNVT_state_64", "SNVT_state_64", Bytes(8, 0xFF), joined(std::string(64, '1'), ' ')}});
    // Sixty-four digits plus sixty-three spaces make 127 characters.
    EXPECT_EQ(codecFor("SNVT_state_64", "SNVT_state_64")->format(bit0And31).size(), 127u);
    // checkAccepted parses into a point filled with 0x5A, so the zero bytes here show that bits
    // past the last given digit are cleared rather than kept.
    checkAccepted({{"SNVT_state_64", "SNVT_state_64", joined(digits.substr(0, 32), ' '), bit0And31},
                   {"SNVT_state_64", "SNVT_state_64", "1", {128, 0, 0, 0, 0, 0, 0, 0}}});
    // Text with more than 64 digits is refused, and so is empty text, so at least one digit is
    // needed.
    checkRefused({{"SNVT_state_64", "SNVT_state_64", joined(std::string(65, '0'), ' '), 8},
                  {"SNVT_state_64", "SNVT_state_64", "", 8}});
}

TEST(BitFieldCodecs, SoftJumpersShowBlanksAndTakeTheTabsTheClassWrites) {
    // The digits are shown with spaces between them. {0, 255} leaves the first eight digits clear
    // and sets the last eight.
    checkTwoWay({
        {"UCPTsoftJumpers", "UCPTsoftJumpers", {128, 1}, "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1"},
        {"#0000000000000000[0].UCPTsoftJumpers",
         "UCPTsoftJumpers",
         {0, 0},
         "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"#80C4E15503000000[4].UCPTsoftJumpers",
         "UCPTsoftJumpers",
         {0, 255},
         "0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1"},
    });
    checkAccepted({{"UCPTsoftJumpers", "UCPTsoftJumpers", joined("1000000000000000", '\t'), {128, 0}}});
    // Fifteen digits are one short of the point's sixteen bits.
    checkRefused({{"UCPTsoftJumpers", "UCPTsoftJumpers", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 2}});
}

} // namespace
} // namespace codec_test
