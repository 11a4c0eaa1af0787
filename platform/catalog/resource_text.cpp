/*
 * Reads and writes the line-based resource text format and compares program IDs at a resource
 * scope. parseResourceText demands the magic first line, then takes one keyword per line with the
 * rest of the line as its value; programId and scope are required, version and profile are
 * optional, and unknown keywords are skipped. formatResourceText writes the same keywords back in
 * a fixed order. programIdFits upper-cases both IDs and compares only the leading digits that
 * significantDigits gives for the scope.
 */
#include "platform/catalog/resource_text.h"

#include "platform/runtime/hex_digit.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace platform::catalog {
namespace {

constexpr std::int16_t kHighestScope = 6;

std::string trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// Succeeds only when from_chars consumes the whole text, so "4x", an empty text or a value outside
// T's range (such as 40000 for an int16) all fail.
template <class T> bool readNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

bool isProgramId(const std::string& text) {
    return text.size() == 16 && platform::runtime::isHexText(text);
}

// Scopes 0 to 2 and any unknown scope give 0, so programIdFits then compares two empty prefixes
// and any two valid IDs fit.
int significantDigits(std::int16_t scope) {
    switch (scope) {
    case 3:
        return 6;
    case 4:
        return 10;
    case 5:
        return 12;
    case 6:
        return 16;
    default:
        return 0;
    }
}

bool programIdFits(const std::string& templateId, std::int16_t scope, const std::string& programId) {
    if (!isProgramId(templateId) || !isProgramId(programId))
        return false;
    // Both IDs are 16 characters, so substr never runs short; at scope 4 the first 10 digits, such
    // as 80C4E15503, are compared.
    const auto n = static_cast<std::size_t>(significantDigits(scope));
    return upper(templateId.substr(0, n)) == upper(programId.substr(0, n));
}

std::optional<ResourceText> parseResourceText(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    // An empty text or a first line that differs from the magic after trimming rejects the whole
    // file.
    if (!std::getline(in, line) || trim(line) != kResourceFileMagic)
        return std::nullopt;
    ResourceText result;
    bool haveProgramId = false, haveScope = false;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line.front() == ';')
            continue;
        // With no blank or TAB, rest is empty, so a bare "scope" line fails readNumber and rejects
        // the file.
        const std::size_t blank = line.find_first_of(" \t");
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : trim(line.substr(blank));
        // A repeated programId, scope or version line overwrites the earlier value, while each
        // profile line appends another entry.
        if (word == "programId") {
            if (!isProgramId(rest))
                return std::nullopt;
            result.programId = upper(rest);
            haveProgramId = true;
        } else if (word == "scope") {
            if (!readNumber(rest, result.scope) || result.scope < 0 || result.scope > kHighestScope)
                return std::nullopt;
            haveScope = true;
        } else if (word == "version") {
            if (!readNumber(rest, result.version))
                return std::nullopt;
        } else if (word == "profile") {
            // The key is the first field; the name is whatever follows, trimmed, and may contain
            // blanks or be empty.
            const std::size_t gap = rest.find_first_of(" \t");
            ProfileEntry profile;
            if (!readNumber(rest.substr(0, gap), profile.key))
                return std::nullopt;
            profile.name = gap == std::string::npos ? std::string() : trim(rest.substr(gap));
            result.profiles.push_back(std::move(profile));
        }
        // Other words belong to later revisions of the format; they are skipped.
    }
    // version may be absent and then stays 0.
    if (!haveProgramId || !haveScope)
        return std::nullopt;
    return result;
}

// A result from parseResourceText formats to text that parses back to equal fields, since names
// were trimmed and the ID upper-cased on the way in.
std::string formatResourceText(const ResourceText& resource) {
    std::ostringstream out;
    out << kResourceFileMagic << '\n'
        << "programId " << resource.programId << '\n'
        << "scope " << resource.scope << '\n'
        << "version " << resource.version << '\n';
    for (const auto& profile : resource.profiles)
        out << "profile " << profile.key << ' ' << profile.name << '\n';
    return out.str();
}

} // namespace platform::catalog
