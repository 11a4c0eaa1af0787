/*
 * Checks the text codec for fixed 31-byte character fields. Formatting stops at the first NUL,
 * parsing accepts at most 30 printable characters, and a location that fills all 31 bytes still
 * formats in full.
 */
#include "codec_cases.h"

namespace codec_test {
namespace {

// Copies text to the front of a zero-filled buffer, so every byte after the text is NUL.
Bytes stringBytes(const std::string& text, std::size_t size = 31) {
    Bytes bytes(size, 0);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

TEST(StringCodec, ShowsTheCharactersBeforeTheFirstNul) {
    checkTwoWay({
        {"SNVT_str_asc", "SNVT_str_asc", stringBytes("High pressure"), "High pressure"},
        {"SNVT_str_asc", "SNVT_str_asc", stringBytes(""), ""},
        {"SNVT_str_asc", "SNVT_str_asc", stringBytes(std::string(30, 'x')), std::string(30, 'x')},
        {"SCPTlocation", "SCPTlocation", stringBytes("Room 12"), "Room 12"},
        {"SCPTlocation", "SCPTlocation", stringBytes(std::string(30, 'L')), std::string(30, 'L')},
    });
    // A stored location without its terminator still shows in full.
    EXPECT_EQ(codecFor("SCPTlocation", "SCPTlocation")->format(stringBytes(std::string(31, 'L'))),
              std::string(31, 'L'));
    // Byte 2 stays NUL and byte 3 becomes 'Z', so the 'Z' lies past the terminator and must not
    // show.
    Bytes afterNul = stringBytes("AB");
    afterNul[3] = 'Z';
    EXPECT_EQ(codecFor("SNVT_str_asc", "SNVT_str_asc")->format(afterNul), "AB");
}

// A tab is refused, and so are bytes above printable ASCII; a 31st character leaves no room for
// the terminator.
TEST(StringCodec, RefusesLongTextAndNonPrintables) {
    checkRefused({
        {"SNVT_str_asc", "SNVT_str_asc", std::string(31, 'x'), 31},
        {"SCPTlocation", "SCPTlocation", std::string(31, 'x'), 31},
        {"SNVT_str_asc", "SNVT_str_asc", "tab\there", 31},
        {"SCPTlocation", "SCPTlocation", "caf\xC3\xA9", 31},
    });
}

} // namespace
} // namespace codec_test
