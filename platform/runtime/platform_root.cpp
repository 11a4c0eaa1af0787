#include "platform/runtime/platform_root.h"

#include <cstdlib>

namespace platform::runtime {

std::filesystem::path platformRoot() {
    if (const char* root = std::getenv("LNS_ROOT"); root && *root)
        return std::filesystem::path(root);
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "lns-platform";
}

std::filesystem::path lonWorksFolder() { return platformRoot() / "LonWorks"; }

void ensurePlatformFolders() {
    const auto lonWorks = lonWorksFolder();
    for (const char* sub : {"bin", "types", "import", "db"})
        std::filesystem::create_directories(lonWorks / sub);
}

} // namespace platform::runtime
