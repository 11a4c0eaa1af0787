#include "platform/runtime/conversions.h"

#include "platform/runtime/runtime_errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace platform::runtime {

namespace {

// Exponents beyond this are out of any double's reach either way; saturating
// keeps a text like "1E99999999999999" from overflowing the counter.
constexpr long kExponentLimit = 100000;

// Only the blank-skipping cursor uses this test; trimBlanks() strips spaces and tabs alone.
bool isIgnoredBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parts of a number text, before it becomes a double.
struct NumberParts {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    long exponent = 0;
};

// Reads a number from the characters that `next` yields (0 at the end) and
// reports how far it got. `next` is a cursor so that the leading-number reader
// can skip blanks anywhere while the strict reader does not.
template <class Cursor> std::optional<NumberParts> readNumber(Cursor& cur) {
    NumberParts parts;
    if (cur.peek() == '+' || cur.peek() == '-') {
        parts.negative = cur.peek() == '-';
        cur.advance();
    }
    while (isDigit(cur.peek())) {
        parts.intDigits += cur.peek();
        cur.advance();
    }
    if (cur.peek() == '.') {
        cur.advance();
        while (isDigit(cur.peek())) {
            parts.fracDigits += cur.peek();
            cur.advance();
        }
    }
    // At least one digit is needed, before or after the point.
    if (parts.intDigits.empty() && parts.fracDigits.empty())
        return std::nullopt;
    const char e = cur.peek();
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
        // The exponent counts only with at least one digit; "1E" is 1 and the
        // reading stops before the letter.
        Cursor save = cur;
        cur.advance();
        bool negativeExponent = false;
        if (cur.peek() == '+' || cur.peek() == '-') {
            negativeExponent = cur.peek() == '-';
            cur.advance();
        }
        if (isDigit(cur.peek())) {
            long exponent = 0;
            while (isDigit(cur.peek())) {
                // Once the counter reaches kExponentLimit it stays there, whatever further digits
                // follow.
                exponent = std::min(kExponentLimit, exponent * 10 + (cur.peek() - '0'));
                cur.advance();
            }
            parts.exponent = negativeExponent ? -exponent : exponent;
        } else {
            cur = save;
        }
    }
    return parts;
}

enum class OnOverflow { Raise, Saturate };

// Rebuilds the parts as "int.frac" followed by "e" and the exponent, and parses that text.
double toDouble(const NumberParts& parts, OnOverflow onOverflow = OnOverflow::Raise) {
    std::string text = parts.intDigits.empty() ? "0" : parts.intDigits;
    if (!parts.fracDigits.empty())
        text += "." + parts.fracDigits;
    text += "e" + std::to_string(parts.exponent);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Too large raises Overflow; too small is 0. Decide by the place of
        // the first significant digit.
        const std::string all = parts.intDigits + parts.fracDigits;
        // Example: "12e400" has its first significant digit at position 0, so the magnitude is 2 -
        // 0 + 400 = 402, which is above 0 and overflows. "0.0001e-400" gives 1 - 4 - 400 = -403
        // and becomes 0.
        const auto first = all.find_first_not_of('0');
        if (first == std::string::npos)
            return 0;
        const long magnitude =
            static_cast<long>(parts.intDigits.size()) - static_cast<long>(first) + parts.exponent;
        if (magnitude > 0) {
            if (onOverflow == OnOverflow::Raise)
                raiseStandard(kErrOverflow);
            value = std::numeric_limits<double>::max();
        } else {
            value = 0;
        }
    } else if (ec != std::errc()) {
        raiseStandard(kErrTypeMismatch);
    }
    // The sign is applied last, so "-0" gives negative zero.
    return parts.negative ? -value : value;
}

// Skips blanks at the start and after every step, so "1 2" reads as 12 and "- 3" as -3.
class BlankSkippingCursor {
  public:
    explicit BlankSkippingCursor(std::string_view text) : text_(text) { skip(); }
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void advance() {
        ++pos_;
        skip();
    }

  private:
    void skip() {
        while (pos_ < text_.size() && isIgnoredBlank(text_[pos_]))
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Never skips anything; position() lets readWholeText() check that every character was used.
class PlainCursor {
  public:
    explicit PlainCursor(std::string_view text) : text_(text) {}
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void advance() { ++pos_; }
    std::size_t position() const { return pos_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Example: "1E" fails, because the reading stops before the E and position 1 is not 2. " 12 "
// passes after trimming, and "12a" fails.
std::optional<NumberParts> readWholeText(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    PlainCursor cur(trimmed);
    auto parts = readNumber(cur);
    if (!parts || cur.position() != trimmed.size())
        return std::nullopt;
    return parts;
}

// Rounds to a whole number, halves to the even neighbour, decided on the
// binary value (every half that a text can name is exact in binary).
double roundEven(double value) {
    // Example: 2.5 gives floor 2, which is even, so 2; 3.5 gives 4; -2.5 gives floor -3, which is
    // odd, so -2.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// The range check is made after rounding. For int16, 32767.4 gives 32767, but 32767.5 rounds to
// 32768 and raises Overflow.
template <class T> T roundToRange(double value) {
    if (!std::isfinite(value))
        raiseStandard(kErrOverflow);
    const double rounded = roundEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<T>::max()))
        raiseStandard(kErrOverflow);
    return static_cast<T>(rounded);
}

// A finite double as its shortest round-trip decimal digits: the value is
// 0.d1d2d3... x 10^pointPos, digits without leading or trailing zeros
// ("" for zero).
struct ShortestDecimal {
    bool negative = false;
    std::string digits;
    int pointPos = 0;
};

// to_chars in scientific form without a precision yields the shortest digits that read back as the
// same value. Example: 1234.5 gives "1.2345e+03", so digits "12345" and pointPos 4; 100 gives
// digits "1" and pointPos 3.
ShortestDecimal shortestDecimal(double value) {
    ShortestDecimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    for (char c : text.substr(0, e))
        if (isDigit(c))
            d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    d.pointPos = exponent + 1;
    return d;
}

enum class Tie { AwayFromZero, ToEven };

// The value rounded to `decimals` places as the digits of value x 10^decimals,
// without leading zeros ("" for zero).
std::string roundedScaledDigits(const ShortestDecimal& d, int decimals, Tie tie) {
    const long keep = static_cast<long>(d.pointPos) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) {
        std::string out = d.digits;
        out.append(static_cast<std::size_t>(keep - static_cast<long>(d.digits.size())), '0');
        return out;
    }
    if (keep < 0)
        return "";
    std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
    const std::string_view rest = std::string_view(d.digits).substr(static_cast<std::size_t>(keep));
    bool up = rest[0] > '5';
    if (rest[0] == '5') {
        const bool exactHalf = rest.size() == 1;
        const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
        up = tie == Tie::AwayFromZero || !exactHalf || lastOdd;
    }
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        // A carry through nines widens the digits: "999" rounds up to "1000".
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    const auto first = kept.find_first_not_of('0');
    return first == std::string::npos ? "" : kept.substr(first);
}

// Scaled digits as "int.frac" with at least `minInt` integer digits.
std::string fixedText(bool negative, const std::string& scaled, int decimals, int minInt) {
    std::string digits = scaled;
    if (digits.size() < static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    std::string intPart = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    const std::string fracPart = digits.substr(intPart.size());
    if (intPart.size() < static_cast<std::size_t>(minInt))
        intPart.insert(0, static_cast<std::size_t>(minInt) - intPart.size(), '0');
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += intPart;
    if (decimals > 0)
        out += "." + fracPart;
    return out;
}

} // namespace

// Reads only the number at the start: "  12abc" gives 12 and "abc" gives 0. A number too large for
// a double raises Overflow.
double leadingNumber(std::string_view text) {
    BlankSkippingCursor cur(text);
    const auto parts = readNumber(cur);
    return parts ? toDouble(*parts) : 0.0;
}

// Same as leadingNumber, except that a number too large becomes ±DBL_MAX instead of raising.
double leadingNumberSaturating(std::string_view text) {
    BlankSkippingCursor cur(text);
    const auto parts = readNumber(cur);
    return parts ? toDouble(*parts, OnOverflow::Saturate) : 0.0;
}

// The whole text, less blanks at its ends, must be a number; the empty text raises Type mismatch.
double toNumber(std::string_view text) {
    const auto parts = readWholeText(text);
    if (!parts)
        raiseStandard(kErrTypeMismatch);
    return toDouble(*parts);
}

// Any PlatformError counts as not numeric, Overflow included, so "1E400" is not numeric.
bool isNumeric(std::string_view text) {
    try {
        toNumber(text);
        return true;
    } catch (const PlatformError&) {
        return false;
    }
}

std::int32_t roundToInt32(double value) {
    return roundToRange<std::int32_t>(value);
}
std::int16_t roundToInt16(double value) {
    return roundToRange<std::int16_t>(value);
}
std::uint8_t roundToByte(double value) {
    return roundToRange<std::uint8_t>(value);
}

// The text is parsed in full and then rounded half to even: "2.5" gives 2.
std::int32_t textToInt32(std::string_view text) {
    return roundToInt32(toNumber(text));
}
std::int16_t textToInt16(std::string_view text) {
    return roundToInt16(toNumber(text));
}
std::uint8_t textToByte(std::string_view text) {
    return roundToByte(toNumber(text));
}

// Example: 0.125 to 2 places keeps "12" with rest "5", an exact half after an even digit, so
// "0.12" is parsed back as 0.12. The sign is applied after parsing, so -0.4 to 0 places gives
// -0.0. NaN and infinities come back unchanged.
double roundHalfEven(double value, int decimals) {
    if (decimals < 0 || decimals > 15)
        raiseStandard(kErrInvalidCall);
    if (!std::isfinite(value))
        return value;
    const ShortestDecimal d = shortestDecimal(value);
    const std::string text = fixedText(false, roundedScaledDigits(d, decimals, Tie::ToEven), decimals, 1);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return d.negative ? -result : result;
}

std::string numberToText(double value) {
    if (!std::isfinite(value))
        raiseStandard(kErrOverflow);
    if (value == 0)
        return "0";
    // Fifteen significant digits, correctly rounded from the binary value.
    char buf[64];
    // A precision of 14 after the first digit gives fifteen significant digits in all.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string digits;
    for (char c : text.substr(0, e))
        if (isDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // Scientific form is used from 1E+15 upward and below 0.0001, with at least two exponent
    // digits: 0.00001 gives "1E-05". 0.0001 still prints as "0.0001".
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            out += "0";
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // Example: 1234.5 has digits "12345" and exponent 3, so intLen is 4 and the text is "1234.5".
    // 100 has digits "1", which are padded with zeros to "100".
    const auto intLen = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
        out += digits;
        out.append(intLen - digits.size(), '0');
    } else {
        out += digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
    return out;
}

// Each '0' before the point sets a minimum integer digit and each '0' after it a decimal place.
// '#' is allowed only before the point; any other character, or a second point, raises Invalid
// call. Example: 2.345 with "0.00" rounds a half away from zero and gives "2.35". 0.25 with "#.00"
// gives ".25".
std::string formatNumber(double value, std::string_view pattern) {
    int minInt = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == '0') {
            ++(afterPoint ? decimals : minInt);
        } else if (c != '#' || afterPoint) {
            raiseStandard(kErrInvalidCall);
        }
    }
    if (pattern.empty() || decimals > 15)
        raiseStandard(kErrInvalidCall);
    if (!std::isfinite(value))
        raiseStandard(kErrOverflow);
    const ShortestDecimal d = shortestDecimal(value);
    return fixedText(d.negative, roundedScaledDigits(d, decimals, Tie::AwayFromZero), decimals, minInt);
}

} // namespace platform::runtime
