/*
 * Builds the quoted form of outside text one byte at a time. Printable ASCII is copied, with the
 * backslash and the quote escaped. Newline, return and tab get letter escapes. A byte of 0x80 or
 * more is copied together with its sequence when printableSequenceLength finds a valid UTF-8
 * sequence that is no control character; every other byte becomes \xNN.
 */
#include "platform/runtime/outside_text.h"

#include "platform/runtime/hex_digit.h"

#include <cstdint>

namespace platform::runtime {

namespace {

void appendByteEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    out += hexDigitChar(byte >> 4);
    out += hexDigitChar(byte);
}

// The length of the valid UTF-8 sequence at `pos` that encodes no control
// character; 0 when the bytes there are not one.
std::size_t printableSequenceLength(std::string_view text, std::size_t pos) {
    // Lead bytes 0xC0, 0xC1 and 0xF5 or more, and stray continuation bytes, match no branch and
    // give 0.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates, code points past Unicode and the C1
    // controls (a terminal may read U+009B as the start of a sequence).
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Example: C2 9B decodes to 0x9B, which is at most 0x9F and so is refused; C3 A9 decodes to
    // 0xE9 and is kept as two bytes.
    if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF || code <= 0x9F)
        return 0;
    return length;
}

} // namespace

std::string quoteOutsideText(std::string_view text, std::size_t limit) {
    std::string out = "\"";
    std::size_t pos = 0;
    std::size_t shown = 0;
    // The limit counts characters shown, so a multi-byte letter or an escape counts once; a limit
    // of 0 shows empty quotes and the length note.
    while (pos < text.size() && shown < limit) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        ++shown;
        if (byte >= 0x20 && byte < 0x7F) {
            if (byte == '\\' || byte == '"')
                out += '\\';
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        switch (byte) {
        case '\n':
            out += "\\n";
            ++pos;
            continue;
        case '\r':
            out += "\\r";
            ++pos;
            continue;
        case '\t':
            out += "\\t";
            ++pos;
            continue;
        default:
            break;
        }
        if (const std::size_t length = byte >= 0x80 ? printableSequenceLength(text, pos) : 0) {
            out.append(text.substr(pos, length));
            pos += length;
            continue;
        }
        appendByteEscape(out, byte);
        ++pos;
    }
    out += '"';
    // Only a cut text gets the note; a text that ends exactly at the limit gets none.
    if (pos < text.size())
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace platform::runtime
