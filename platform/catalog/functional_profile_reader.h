#pragma once
// Reads one functional profile out of an open resource file.

#include <cstdint>
#include <string>

namespace platform::catalog {

// What ReadProfile gives back for a profile. Our resource files carry the
// key, the name and the file's scope and version; the counts stay 0.
struct FunctionalProfile {
    std::int16_t Key = 0;
    std::int16_t Scope = 0;
    std::int32_t Version = 0;
    std::string Name;
    std::int16_t Index = 0; // position of the profile in its file, from 1
    std::int16_t MandatoryNvCount = 0;
    std::int16_t OptionalNvCount = 0;
    std::int16_t MandatoryCpCount = 0;
    std::int16_t OptionalCpCount = 0;
    std::int16_t InheritedKey = 0;
    bool Inheriting = false;
};

class FunctionalProfileReader {
  public:
    // kStatusSuccess when the file holds the profile, kStatusNotFound when
    // not, kStatusBadHandle for a file handle that is not open.
    void ReadProfile(std::int32_t fileHandle, std::int16_t profileKey, FunctionalProfile& profile,
                     std::int32_t& status);
};

} // namespace platform::catalog
