#pragma once
// Our resource file format: a small text file holding the functional profiles
// of one resource set, valid for the devices whose program IDs fit the file's
// program-ID template at its scope.
//
//   LNS resource file 1
//   programId 80C4E15503000000
//   scope 4
//   version 1
//   profile 20001 WSHP
//
// Blank lines and lines starting with ";" are comments. A profile line gives
// the profile key and the rest of the line as the profile's name. The file's
// extension is ".FPT"; the set's other files (if any) share its base name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::catalog {

inline constexpr const char* kResourceFileMagic = "LNS resource file 1";
inline constexpr const char* kProfileFileExtension = ".FPT";

struct ProfileEntry {
    std::int16_t key = 0;
    std::string name;
};

struct ResourceText {
    std::string programId; // 16 hexadecimal digits, upper case
    std::int16_t scope = 0;
    std::int32_t version = 0;
    std::vector<ProfileEntry> profiles;
};

// Nothing when the text is not in the format (first line, a program ID that
// is not 16 hexadecimal digits, a scope outside 0 to 6, a bad number).
std::optional<ResourceText> parseResourceText(const std::string& text);
std::string formatResourceText(const ResourceText& resource);

// How many leading hexadecimal digits of a program ID a resource scope
// compares: 0 for the standard scopes 0 to 2, 6 (format and manufacturer)
// for 3, 10 (and device class) for 4, 12 (and usage) for 5, all 16 for 6.
int significantDigits(std::int16_t scope);
// Whether programId fits the template at the scope (digits compared without case).
bool programIdFits(const std::string& templateId, std::int16_t scope, const std::string& programId);
bool isProgramId(const std::string& text);

} // namespace platform::catalog
