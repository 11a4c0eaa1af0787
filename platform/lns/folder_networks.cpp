#include "platform/lns/folder_networks.h"

#include "platform/lns/store.h"
#include "platform/runtime/platform_error.h"

#include <algorithm>
#include <system_error>

namespace platform::lns::detail {

namespace {
constexpr const char* kDatabaseExtension = ".sqlite";
} // namespace

std::optional<std::string> networkNameIn(const std::filesystem::path& file) {
    try {
        auto store = Store::openExisting(file, Store::Kind::Network);
        auto q = store->query("SELECT value FROM meta WHERE key = 'network_name'");
        return q.step() ? q.text(0) : std::string();
    } catch (const runtime::PlatformError&) {
        return std::nullopt;
    }
}

std::vector<FolderNetwork> networksInFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Not through a link; an empty file (the lost list among them)
        // holds no network.
        const auto& path = it->path();
        std::error_code statusError;
        if (path.extension() == kDatabaseExtension && it->is_regular_file(statusError) &&
            !it->is_symlink(statusError) && !Store::notYetCreated(path))
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    std::vector<FolderNetwork> found;
    for (const auto& file : files)
        if (auto name = networkNameIn(file); name && !name->empty())
            found.push_back({*name, file});
    return found;
}

} // namespace platform::lns::detail
