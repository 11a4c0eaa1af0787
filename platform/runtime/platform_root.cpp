#include "platform/runtime/platform_root.h"

#include <cstdlib>

namespace platform::runtime {

namespace {
constexpr const char* kFolderName = "lns-platform";
} // namespace

std::filesystem::path platformRoot() {
    if (const char* root = std::getenv("LNS_ROOT"); root && *root)
        return std::filesystem::path(root);
    // The user's data folder; a relative $XDG_DATA_HOME is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME");
        data && *data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / kFolderName;
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / kFolderName;
}

std::filesystem::path lonWorksFolder() {
    return platformRoot() / "LonWorks";
}

void ensurePlatformFolders() {
    const auto lonWorks = lonWorksFolder();
    for (const char* sub : {"bin", "types", "import", "db"})
        std::filesystem::create_directories(lonWorks / sub);
}

} // namespace platform::runtime
