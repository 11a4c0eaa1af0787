#pragma once
// Helpers for raw and formatted value texts: finding delimiters, splitting at
// the first one, joining bytes, and splitting 16-bit values into the two
// bytes of a raw text. Errors are the run-time ones: 13 (Type mismatch), 6
// (Overflow).

#include "platform/runtime/word16.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace points {

inline constexpr char kTab = '\t';

// 1-based positions of the first `limit` occurrences of ch in text, scanning
// from its first character.
std::vector<std::size_t> findDelimiters(const std::string& text, char ch, std::size_t limit);
inline std::size_t countDelimiters(const std::string& text, char ch, std::size_t limit) {
    return findDelimiters(text, ch, limit).size();
}

// The text before the first ch, and all the text after it (ch itself dropped).
// Without ch: the whole text and "".
std::pair<std::string, std::string> splitAtFirst(const std::string& text, char ch);

// Number conversions (strict text to number, leading number, rounding half
// to even, number texts) are platform::runtime's, in
// "platform/runtime/conversions.h".

// Bytes as a raw text: decimal values joined by single TABs.
std::string rawText(std::initializer_list<int> bytes);
std::string rawText(const std::vector<std::uint8_t>& bytes);

// The raw text of bytes, logging logPrefix + "vOut>" + the text so far + "<"
// after each byte (the text then ends with the TAB that awaits the next one),
// as the raw writes trace themselves.
std::string tracedRawText(const std::vector<std::uint8_t>& bytes, const std::string& logPrefix);

// A raw word's two readers are platform::runtime's, side by side in
// "platform/runtime/word16.h"; points name them here. The signed one keeps
// the 32-bit result the points compute with.
using platform::runtime::unsignedWord;
inline std::int32_t signedWord(std::uint8_t high, std::uint8_t low) {
    return platform::runtime::signedWord(high, low);
}

// The weight of bit n of a bit field sent first bit first: 128 >> (n % 8) in
// byte n / 8.
constexpr std::uint8_t bitWeight(int n) {
    return static_cast<std::uint8_t>(0x80 >> (n % 8));
}

// ValueToBytes: the low 16 bits of value rounded to a 32-bit integer (half to
// even), most significant byte first. Overflow outside the 32-bit range.
std::pair<std::uint8_t, std::uint8_t> valueToBytes(double value);

// The split a raw write sends: value rounded half to even must fit a 16-bit
// field of the given kind (signed -32768..32767, unsigned 0..65535), else
// Overflow; so a raw write never sends the low bits of a value that does not
// fit ("0 TAB 0" for 65536).
enum class WordKind { Signed, Unsigned };
std::pair<std::uint8_t, std::uint8_t> splitWord(double value, WordKind kind);

// The value of one hexadecimal digit (either case); Type mismatch for any
// other character.
int hexDigit(char c);
// The byte of the last two hex digits of text (one digit alone gives its
// value); Type mismatch for text that is not hexadecimal.
std::uint8_t parseHexByte(const std::string& text);
// HexToByte as most classes have it: parseHexByte, and on an error the log
// line "Error: " n ". " description className ".HexToByte" and 0.
std::uint8_t hexToByte(const std::string& text, const std::string& className);

} // namespace points
