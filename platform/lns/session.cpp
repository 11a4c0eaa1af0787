#include "platform/lns/session.h"

#include "platform/runtime/platform_root.h"

#include <algorithm>
#include <cctype>

namespace platform::lns::detail {

namespace {
constexpr const char* kCatalogFile = "networks.sqlite";
}

std::filesystem::path ServerState::lonWorksFolder() const {
    return folderOverride.empty() ? runtime::lonWorksFolder() : folderOverride;
}

Store& ServerState::catalogStore() {
    if (!catalog) {
        const auto file = dbFolder() / kCatalogFile;
        std::error_code ec;
        catalog = std::filesystem::exists(file, ec) ? Store::openExisting(file, Store::Kind::Catalog)
                                                    : Store::createNew(file, Store::Kind::Catalog);
    }
    return *catalog;
}

Store& Session::db() const {
    if (!store)
        raise(kErrNotOpen, "The network " +
                               (networkName.empty() ? std::string() : "\"" + networkName + "\" ") +
                               "is not open");
    return *store;
}

void raise(std::int32_t number, const std::string& description) {
    throw runtime::PlatformError(number, kLnsSource, description);
}

void raiseNotFound(const std::string& collection, const std::string& what) {
    raise(kErrItemNotFound, collection + " holds no item " + what);
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace platform::lns::detail
