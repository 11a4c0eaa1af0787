/*
 * Splits value texts into fields, reads a field as a number through the platform's strict
 * conversion, rounds halves to even, checks ranges, and prints scaled integers with a fixed point.
 * Refusals go through refuseText with the whole value text, and fieldProblem adds the field itself
 * only when it is part of a longer text. wholeIn builds on numberIn, and both use fitInteger for
 * the range. fixedText and divideNearest use integer arithmetic only.
 */
#include "platform/lns/codecs/number_text.h"

#include "platform/lns/codecs/codec_error.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_error.h"

#include <cmath>

namespace platform::lns::codecs {

namespace {

// The platform's strict reader takes a TAB as a blank around the number; in a
// value text a TAB separates raw fields, so it never belongs to a number.
bool readNumber(std::string_view field, double& value) {
    // An empty field or a field with a TAB is refused before conversion, so "1\t2" is never read
    // as one number.
    if (field.empty() || field.find('\t') != std::string_view::npos)
        return false;
    // A failed conversion becomes false, so numberIn can word the refusal itself.
    try {
        value = runtime::toNumber(field);
        return true;
    } catch (const runtime::PlatformError&) {
        return false;
    }
}

double roundEven(double value) {
    // Whole values are the common case and need no decimal look at the value.
    if (value == std::trunc(value))
        return value;
    // Only fractional values reach the half-even rounding: 2.5 gives 2 and 3.5 gives 4.
    return runtime::roundHalfEven(value, 0);
}

} // namespace

std::string_view trimBlanks(std::string_view field) {
    // Only code 32 is removed; a TAB stays part of the field.
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return field;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // "a,,b" gives "a", "" and "b". An empty text gives one empty field.
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string_view> splitAtBlanks(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Leading and repeated blanks are skipped, so "  1  2 " gives "1" and "2", and an empty
        // text gives no field.
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos)
            end = text.size();
        fields.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

namespace {
// What is wrong with one field; the field is named only when it is a part of
// the value text, which the refusal names already.
std::string fieldProblem(const char* problem, std::string_view field, std::string_view text) {
    // For a field that is the whole text, adding it would only repeat what the refusal already
    // names.
    if (trimBlanks(field) == trimBlanks(text))
        return problem;
    return std::string(problem) + ": " + runtime::quoteOutsideText(field);
}
} // namespace

double numberIn(std::string_view field, std::string_view text) {
    double value = 0;
    if (!readNumber(trimBlanks(field), value))
        refuseText(text, fieldProblem("not a number", field, text));
    return value;
}

std::int64_t fitInteger(double value, std::int64_t low, std::int64_t high, std::string_view text,
                        std::string_view accepted) {
    double rounded = roundEven(value);
    // The test is written negated, so a NaN, which fails both comparisons, is refused too.
    if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high)))
        refuseText(text, "out of range; it takes " +
                             (accepted.empty() ? std::to_string(low) + " to " + std::to_string(high)
                                               : std::string(accepted)));
    // The cast to an integer happens only after the range check.
    return static_cast<std::int64_t>(rounded);
}

std::int64_t wholeIn(std::string_view field, std::int64_t low, std::int64_t high, std::string_view text) {
    double value = numberIn(field, text);
    // "3.0" passes as 3, while "3.5" is refused instead of being rounded.
    if (value != std::trunc(value))
        refuseText(text, fieldProblem("not a whole number", field, text));
    return fitInteger(value, low, high, text);
}

std::string fixedText(std::int64_t scaled, int decimals) {
    bool negative = scaled < 0;
    // Negating in unsigned arithmetic gives the lowest int64 a magnitude as well.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    std::string digits = std::to_string(magnitude);
    if (decimals > 0) {
        // Digits are padded so one digit stays before the point: fixedText(7, 3) pads "7" to
        // "0007", giving "0.007".
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return negative ? "-" + digits : digits;
}

std::int64_t divideNearest(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    // C++ division truncates toward zero, and this adjusts it to floor: -7 / 2 gives quotient -3
    // and remainder -1, adjusted to -4 and 1.
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    std::int64_t twice = 2 * remainder;
    // An exact half goes to the even quotient: 7 / 2 gives 4, 5 / 2 gives 2, and -7 / 2 stays -4.
    if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
        ++quotient;
    return quotient;
}

} // namespace platform::lns::codecs
