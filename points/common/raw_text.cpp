/*
 * Implements the raw-text helpers: scanning and splitting value texts, joining bytes as
 * TAB-separated decimals, splitting rounded values into the two bytes of a 16-bit word, and
 * parsing hex bytes. Failures raise the standard run-time errors Type mismatch and Overflow,
 * except in hexToByte, which catches any error, records it in Err, logs it and returns 0.
 */
#include "points/common/raw_text.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/hex_digit.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/runtime/word16.h"
#include "points/common/point_reports.h"

namespace points {

using platform::runtime::kErrOverflow;
using platform::runtime::kErrTypeMismatch;
using platform::runtime::raiseStandard;
using platform::runtime::roundToInt32;

std::vector<std::size_t> findDelimiters(const std::string& text, char ch, std::size_t limit) {
    std::vector<std::size_t> found;
    // Stops at limit matches or the end of the text; positions are 1-based, so "a TAB b TAB c"
    // with TAB and limit 5 gives {2, 4}.
    for (std::size_t i = 0; i < text.size() && found.size() < limit; ++i)
        if (text[i] == ch)
            found.push_back(i + 1);
    return found;
}

std::pair<std::string, std::string> splitAtFirst(const std::string& text, char ch) {
    const auto at = text.find(ch);
    if (at == std::string::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::string rawText(std::initializer_list<int> bytes) {
    std::string text;
    for (int b : bytes) {
        if (!text.empty())
            text.push_back(kTab);
        text += std::to_string(b);
    }
    return text;
}

std::string rawText(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text.push_back(kTab);
        text += std::to_string(bytes[i]);
    }
    return text;
}

std::string tracedRawText(const std::vector<std::uint8_t>& bytes, const std::string& logPrefix) {
    std::string vOut;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        vOut += std::to_string(bytes[i]);
        // The TAB goes in before the log write, so every traced line but the last ends with it:
        // bytes {1, 2} log "vOut>1 TAB<" and then "vOut>1 TAB 2<"; no bytes log nothing and return
        // "".
        if (i + 1 < bytes.size())
            vOut.push_back(kTab);
        platform::runtime::writeLog(std::string(logPrefix).append("vOut>").append(vOut).append(kLineEnd));
    }
    return vOut;
}

std::pair<std::uint8_t, std::uint8_t> valueToBytes(double value) {
    // Only the low 16 bits reach the pair, so a value beyond 16 bits wraps here instead of
    // failing; splitWord checks the range first.
    return platform::runtime::wordBytes(roundToInt32(value));
}

std::pair<std::uint8_t, std::uint8_t> splitWord(double value, WordKind kind) {
    const std::int32_t r = roundToInt32(value);
    // The check is on the rounded value: 32767.5 rounds half to even to 32768 and overflows as
    // Signed, while 65535.4 rounds to 65535 and fits Unsigned.
    const bool fits = kind == WordKind::Signed ? (r >= -32768 && r <= 32767) : (r >= 0 && r <= 65535);
    if (!fits)
        raiseStandard(kErrOverflow);
    return valueToBytes(r);
}

int hexDigit(char c) {
    const int value = platform::runtime::hexDigitValue(c);
    if (value < 0)
        raiseStandard(kErrTypeMismatch);
    return value;
}

std::uint8_t parseHexByte(const std::string& text) {
    // Only the last two characters count, so "1FF" parses as FF, 255, and "A" as 10; the empty
    // text is Type mismatch.
    const std::string digits = text.size() > 2 ? text.substr(text.size() - 2) : text;
    if (digits.empty())
        raiseStandard(kErrTypeMismatch);
    unsigned value = 0;
    for (char c : digits)
        value = value * 16 + static_cast<unsigned>(hexDigit(c));
    return static_cast<std::uint8_t>(value);
}

std::uint8_t hexToByte(const std::string& text, const std::string& className) {
    try {
        return parseHexByte(text);
    } catch (...) {
        // Any exception becomes the current Err and a log line naming className + ".HexToByte";
        // the caller then gets 0, the same as a parsed "00".
        const auto e = platform::runtime::toPlatformError(std::current_exception());
        platform::runtime::Err().set(e);
        platform::runtime::writeLog(hexToByteLine(e, className + ".HexToByte"));
        return 0;
    }
}

} // namespace points
