#pragma once
// Whether this process may make files in a folder: a read-only share or
// medium, or a folder of another user's, is read but never written.

#include <filesystem>

namespace platform::runtime {

// True when no file may be made in `folder` (no write permission, a file
// system mounted read-only); false when it may, or when it is missing.
bool folderIsReadOnly(const std::filesystem::path& folder);

} // namespace platform::runtime
