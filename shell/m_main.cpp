/*
 * Provides text helpers. SplitAt cuts a text at the first separator and trims the rest, HexToLong
 * and LongToHex convert between 32-bit numbers and hexadecimal text, and ObjectTypeName and
 * CommandName turn numeric ids into display names from two fixed tables, falling back to a generic
 * text for other ids. HexToLong checks its result by formatting it back with LongToHex, so the two
 * must agree on digit case and width.
 */
#include "shell/m_main.h"

#include "platform/runtime/hex_digit.h"
#include "platform/runtime/runtime_errors.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace shell {

namespace {
constexpr const char* kCustomId = "Custom ID = ";
constexpr const char* kCustomCommand = "Custom command ";

// Built once on first use; id 49 has no entry and falls through to the custom text.
const std::map<int, const char*>& objectTypeNames() {
    static const std::map<int, const char*> names = {
        {0, "Object Server"},
        {1, "Network"},
        {2, "Networks"},
        {3, "System"},
        {4, "Systems"},
        {5, "Subsystem"},
        {6, "Subsystems"},
        {7, "Application Device"},
        {8, "Application Devices"},
        {9, "Router"},
        {10, "Routers"},
        {11, "Router Side"},
        {12, "Channel"},
        {13, "Channels"},
        {14, "Network Interface"},
        {15, "Network Interfaces"},
        {16, "Subnet"},
        {17, "Subnets"},
        {18, "Connections"},
        {19, "Interface"},
        {20, "Interfaces"},
        {21, "Template Library"},
        {22, "Network Variable"},
        {23, "Network Variables"},
        {24, "Message Tag"},
        {25, "Message Tags"},
        {26, "Configuration Property"},
        {27, "Configuration Properties"},
        {28, "LonMark Object"},
        {29, "LonMark Objects"},
        {30, "Component Application"},
        {31, "Component Applications"},
        {32, "Hardware Template"},
        {33, "Hardware Templates"},
        {34, "Build Template"},
        {35, "Build Templates"},
        {36, "Device Template"},
        {37, "Device Templates"},
        {38, "Program Template"},
        {39, "Program Templates"},
        {40, "Network Service Device"},
        {41, "Network Service Devices"},
        {42, "Connection Description Template"},
        {43, "Connection Description Templates"},
        {44, "Error"},
        {45, "LonMark Alarm"},
        {46, "Object Status"},
        {47, "Network Variable Field"},
        {48, "Detail Info"},
        {50, "Extension"},
        {51, "Extensions"},
        {52, "Recovery Status"},
    };
    return names;
}

const std::map<int, const char*>& commandNames() {
    static const std::map<int, const char*> names = {
        {1, "New"},      {2, "Edit Source"},       {10, "Build Image"},    {11, "Commission"},
        {12, "Load"},    {13, "Configure"},        {14, "Calibrate"},      {15, "Connect"},
        {20, "Browse"},  {21, "Monitor"},          {22, "Control"},        {23, "Report"},
        {30, "Online"},  {31, "Offline"},          {32, "Reset"},          {33, "Test"},
        {34, "Wink"},    {40, "Uninstall"},        {41, "Replace"},        {50, "Register"},
        {60, "Recover"}, {61, "Monitor Recovery"}, {70, "Security Level"},
    };
    return names;
}

std::string trimBlanks(const std::string& s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}
} // namespace

std::string SplitAt(std::string text, const std::string& separator, std::string& rest) {
    // An empty separator is found at the first position of a non-empty text.
    std::size_t p = text.empty() ? std::string::npos : text.find(separator);
    if (p == std::string::npos) {
        rest.clear();
        return text;
    }
    // With ":" as separator, "A:  B " gives "A" with the rest "B", while "A:" gives "A" with an
    // empty rest; text without the separator comes back whole with an empty rest.
    rest = p + 1 < text.size() ? trimBlanks(text.substr(p + 1)) : std::string();
    return text.substr(0, p);
}

std::int32_t HexToLong(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Everything up to and including the first H, or else the first X, is dropped after
    // uppercasing, so "&h1F", "0x1F" and "1F" all read as "1F".
    if (auto h = text.find('H'); h != std::string::npos)
        text.erase(0, h + 1);
    else if (auto x = text.find('X'); x != std::string::npos)
        text.erase(0, x + 1);

    double sum = 0;
    const std::size_t n = text.size();
    // Digits are summed from the last, with weight 1, back to the first, so "1F" gives 15 + 1*16 =
    // 31.
    for (std::size_t i = n; i-- > 0;) {
        // A character that is no digit counts as -1, and the check below
        // refuses the text.
        const double digit = platform::runtime::hexDigitValue(text[i]);
        double power = std::pow(16.0, static_cast<double>(n - 1 - i));
        if (!std::isfinite(power))
            platform::runtime::raiseStandard(platform::runtime::kErrOverflow);
        sum += digit * power;
        // The range is checked after each digit, so "80000000" already exceeds the maximum and
        // raises overflow; the largest text accepted is "7FFFFFFF".
        if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
            platform::runtime::raiseStandard(platform::runtime::kErrOverflow);
    }
    auto result = static_cast<std::int32_t>(sum);
    // The result formatted back at the text's length must equal the text. For example, "1G" sums
    // to -1 + 16 = 15, formats as "0F" and is refused, while an empty text or a bare "&h" gives 0.
    if (LongToHex(result, static_cast<std::int16_t>(n > 32767 ? 32767 : n)) != text)
        platform::runtime::raiseStandard(platform::runtime::kErrInvalidCall);
    return result;
}

std::string LongToHex(std::int32_t value, std::int16_t width) {
    if (width < 0)
        platform::runtime::raiseStandard(platform::runtime::kErrInvalidCall);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<std::uint32_t>(value));
    std::string padded = std::string(static_cast<std::size_t>(width), '0') + hex;
    // Keeps the last width characters: 0x1234 at width 6 gives "001234" and at width 2 gives "34",
    // while -1 at width 8 gives "FFFFFFFF" and width 0 gives "".
    return padded.substr(padded.size() - static_cast<std::size_t>(width));
}

std::string ObjectTypeName(std::int16_t id) {
    auto& names = objectTypeNames();
    if (auto it = names.find(id); it != names.end())
        return it->second;
    // A number's text carries a blank where a plus sign would stand.
    return std::string(kCustomId) + (id >= 0 ? " " : "") + std::to_string(id);
}

std::string CommandName(std::int32_t id) {
    auto& names = commandNames();
    if (auto it = names.find(id); it != names.end())
        return it->second;
    // Unlike ObjectTypeName, no blank is added for a non-negative id, so 99 gives "Custom command
    // 99".
    return std::string(kCustomCommand) + std::to_string(id);
}

} // namespace shell
