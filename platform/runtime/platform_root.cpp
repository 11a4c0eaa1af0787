#include "platform/runtime/platform_root.h"

#include "platform/runtime/platform_error.h"
#include "platform/runtime/runtime_errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace platform::runtime {

namespace {

constexpr const char* kFolderName = "lns-platform";
constexpr const char* kPlatformFolder = "The platform folder \"";
constexpr const char* kMissingTarget = "\", which does not exist";
constexpr const char* kNotAFolder = "is not a folder";
// More links than this in a row are a loop.
constexpr int kMaxLinks = 40;

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Where the link at `link` ends: the first name in its chain of links that
// is not itself a link (the one missing, for a dangling link).
std::filesystem::path finalTarget(std::filesystem::path link) {
    std::error_code ec;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        const std::filesystem::path target = std::filesystem::read_symlink(link, ec);
        if (ec)
            break;
        link = (target.is_absolute() ? target : link.parent_path() / target).lexically_normal();
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(link, ec)))
            break;
    }
    return link;
}

// What stands at `at` on the way to the platform folder `root`, when it is
// in the way; "" when it is a folder or a link to one.
std::string obstacle(const std::filesystem::path& at, bool isRoot) {
    struct stat status {};
    if (::lstat(at.c_str(), &status) != 0)
        return "";
    const std::string subject = isRoot ? "" : quoted(at) + " ";
    if (S_ISLNK(status.st_mode)) {
        if (::stat(at.c_str(), &status) == 0) {
            if (S_ISDIR(status.st_mode))
                return "";
            return subject + "is a symbolic link to " + quoted(finalTarget(at)) + ", which " + kNotAFolder;
        }
        const int error = errno;
        const std::string target = "is a symbolic link to \"" + finalTarget(at).string();
        if (error == ENOENT)
            return subject + target + kMissingTarget;
        return subject + target + "\", which cannot be reached: " + std::strerror(error);
    }
    return S_ISDIR(status.st_mode) ? "" : subject + kNotAFolder;
}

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

void requireReachablePlatformFolder() {
    const std::filesystem::path root = platformRoot();
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(root, ec);
    if (ec)
        return;
    std::filesystem::path at;
    auto part = absolute.begin();
    for (; part != absolute.end(); ++part) {
        if (part->empty())
            continue;
        at /= *part;
        const bool isRoot = std::next(part) == absolute.end() ||
                            (std::next(part)->empty() && std::next(part, 2) == absolute.end());
        if (const std::string why = obstacle(at, isRoot); !why.empty())
            throw PlatformError(kErrPathNotFound, kRuntimeSource,
                                kPlatformFolder + root.string() +
                                    (isRoot ? "\" " : "\" cannot be reached: ") + why);
        // A name missing here is made by first use, with all below it.
        if (!std::filesystem::exists(std::filesystem::symlink_status(at, ec)))
            return;
    }
}

bool liesInPlatformFolder(int folder) {
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::canonical(platformRoot(), ec);
    if (ec)
        return false;
    // The folder's place as the system has it for the descriptor, so that
    // the answer is about the folder opened, not whatever a name leads to now.
    const std::filesystem::path at =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder), ec);
    if (ec || !at.is_absolute())
        return false;
    // Compared name by name: "/data/lns-platform-old" is not in "/data/lns-platform".
    return std::mismatch(root.begin(), root.end(), at.begin(), at.end()).first == root.end();
}

void ensurePlatformFolders() {
    requireReachablePlatformFolder();
    const auto lonWorks = lonWorksFolder();
    for (const char* sub : {"bin", "types", "import", "db"})
        std::filesystem::create_directories(lonWorks / sub);
}

} // namespace platform::runtime
