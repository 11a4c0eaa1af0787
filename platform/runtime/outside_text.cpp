#include "platform/runtime/outside_text.h"

#include <cstdio>

namespace platform::runtime {

namespace {

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '"':
        out += "\\\"";
        return;
    default:
        break;
    }
    if (c < 0x20 || c == 0x7f) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
        return;
    }
    out += static_cast<char>(c);
}

} // namespace

std::string quoteOutsideText(std::string_view text, std::size_t maxLength) {
    const bool shortened = text.size() > maxLength;
    const std::string_view shown = shortened ? text.substr(0, maxLength) : text;
    std::string out = "\"";
    for (unsigned char c : shown)
        appendEscaped(out, c);
    out += '"';
    if (shortened)
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace platform::runtime
