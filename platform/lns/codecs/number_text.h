#pragma once
// Number fields of value texts: splitting, reading and printing. Printing is
// done on scaled integers, so a text is exact for the field's resolution and
// never depends on the locale; reading goes through the platform's C-locale
// number conversion.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lns::codecs {

// The field without blanks (code 32) at either end.
std::string_view trimBlanks(std::string_view field);

// Splits at every separator: n separators give n + 1 fields, empty ones kept.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

// Splits at runs of blanks; blanks at either end give no empty field.
std::vector<std::string_view> splitAtBlanks(std::string_view text);

// The field as a number, blanks around it allowed; anything else refuses
// text (the whole value text, named in the error).
double numberIn(std::string_view field, std::string_view text);

// value rounded to a whole number, halves to the even neighbour, when it lies
// in [low, high]; otherwise text is refused as out of range, naming the range
// it accepts: `accepted` ("-10.00 to 100.00"), or "low to high" when empty.
std::int64_t fitInteger(double value, std::int64_t low, std::int64_t high, std::string_view text,
                        std::string_view accepted = {});

// A field that must hold a whole number in [low, high] (a fraction refuses).
std::int64_t wholeIn(std::string_view field, std::int64_t low, std::int64_t high, std::string_view text);

// scaled / 10^decimals as text with exactly that many decimals, "." as the
// point and "-" for negatives: fixedText(-5, 2) is "-0.05".
std::string fixedText(std::int64_t scaled, int decimals);

// numerator / denominator to the nearest whole number, halves to even
// (denominator > 0).
std::int64_t divideNearest(std::int64_t numerator, std::int64_t denominator);

} // namespace platform::lns::codecs
