#pragma once
// The plug-in's resource files for the demo device, installed into the
// LonWorks folder's "\types\User\Korrin" as "KorrinVTU_WSHP.FPT": the
// functional profile of the device's WSHP object, for the devices of
// manufacturer 0C4E1 and device class 5503 (program-ID scope 4).

#include <filesystem>
#include <string>
#include <string_view>

namespace demo {

inline constexpr const char* kDemoResourceFolder = "\\types\\User\\Korrin";
inline constexpr const char* kDemoResourceFile = "KorrinVTU_WSHP.FPT";

// The resource file's text.
const std::string& demoResourceText();

// Writes the resource file below the LonWorks folder unless it holds the
// text already. Throws PlatformError when it cannot be written.
void installDemoResources(const std::filesystem::path& lonWorksFolder);

// Writes one of the demo's files complete or not at all, never through a
// link or into something that is no regular file. Throws PlatformError
// (kErrSeedFailed) saying why it cannot.
void writeDemoFile(const std::filesystem::path& file, std::string_view content);

} // namespace demo
