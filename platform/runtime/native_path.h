#pragma once
// The program builds Windows paths with "\" ("...\types\User\Korrin"). They
// stay that way inside the program and become native paths only here, at the
// file-system boundary: "\" turns into "/" and each component is matched
// without case against what exists, as the original file system did.

#include <filesystem>
#include <string>

namespace platform::runtime {

// A component with no match on disk is kept as written (for files yet to be
// created); the rest of the path below it is kept as written too.
std::filesystem::path toNativePath(const std::string& windowsPath);

// The path back in the program's own form, with "\" separators.
std::string toWindowsPath(const std::filesystem::path& nativePath);

} // namespace platform::runtime
