#pragma once
// Number conversions with the semantics the program was written against.
// Always the C locale: "." is the decimal point whatever the user's settings,
// so "72.5" is never read as 725 and 72.5 never prints as "72,5".
//
// Errors are PlatformErrors with the standard numbers: 6 (Overflow) for a
// value that does not fit, 13 (Type mismatch) for a text that is no number,
// 5 (Invalid procedure call) for a display pattern we do not know.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::runtime {

// The number at the start of a text, the way the program's "leading number"
// reading works: blanks, TABs and line feeds are ignored anywhere, an optional
// sign, digits with "." as decimal point and an optional exponent ("E" or
// "D", as "1.5E3"); reading stops at the first character that cannot continue
// the number. A text without a leading number gives 0 ("", "abc", "-", ".").
// A number beyond the range of a double raises 6.
double leadingNumber(std::string_view text);

// As leadingNumber, but a number beyond the range of a double reads as the
// largest double of its sign ("1E999" -> 1.79769313486232E+308), for input
// checks that clamp what they read and must not fail on a typed exponent.
double leadingNumberSaturating(std::string_view text);

// The whole text as a number: blanks around it are allowed, anything else
// that is not part of the number raises 13 ("", "12abc", "1 2").
double toNumber(std::string_view text);

// True when toNumber would succeed.
bool isNumeric(std::string_view text);

// Whole numbers, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// A result outside the type's range (or NaN) raises 6.
std::int32_t roundToInt32(double value);
std::int16_t roundToInt16(double value);
std::uint8_t roundToByte(double value);

// Strict text to a whole number: toNumber, then rounded as above (13, then 6).
std::int32_t textToInt32(std::string_view text);
std::int16_t textToInt16(std::string_view text);
std::uint8_t textToByte(std::string_view text);

// Rounds to the given number of decimal places (0..15), halves to the even
// neighbour. Whether a value is a half is decided on its shortest decimal
// text, so 12.45 counts as a half (-> 12.4) though its binary value is below.
double roundHalfEven(double value, int decimals);

// The number as text with up to 15 significant digits, "." as decimal point,
// no trailing zeros: 75 -> "75", -160/9 -> "-17.7777777777778", 0.5 -> "0.5",
// -0 -> "0". Exponent form from 1E+15 up and below 1E-04 ("1E+15", "1E-05").
std::string numberToText(double value);

// Display patterns built from "#", "0" and one ".": the zeros before the
// point give the least number of integer digits, the zeros after it the exact
// number of decimals ("#0" -> "72", "#0.0" -> "72.0", "#.0" -> ".5", "0.0").
// Halves are rounded away from zero, decided on the shortest decimal text of
// the value (0.25 -> "0.3", 72.05 -> "72.1"). No thousands separators. A
// value that rounds to zero shows no minus sign. Other patterns raise 5.
std::string formatNumber(double value, std::string_view pattern);

} // namespace platform::runtime
