#include "platform/lns/session.h"

#include "platform/runtime/platform_root.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

namespace platform::lns::detail {

namespace {
constexpr const char* kCatalogFile = "networks.sqlite";
constexpr int kCreateRetries = 10;
} // namespace

std::filesystem::path ServerState::lonWorksFolder() const {
    return folderOverride.empty() ? runtime::lonWorksFolder() : folderOverride;
}

Store& ServerState::catalogStore() {
    if (catalog)
        return *catalog;
    const auto file = dbFolder() / kCatalogFile;
    // An empty list is what an interrupted first use leaves: not yet made.
    if (Store::notYetCreated(file)) {
        try {
            catalog = Store::createNew(file, Store::Kind::Catalog);
            return *catalog;
        } catch (const runtime::PlatformError&) {
            // Another program (a director beside the plug-in) may have
            // created it a moment ago; then it is opened below.
            if (Store::notYetCreated(file))
                throw;
        }
    }
    for (int attempt = 0;; ++attempt) {
        try {
            catalog = Store::openExisting(file, Store::Kind::Catalog);
            return *catalog;
        } catch (const runtime::PlatformError&) {
            // A list still being created by another program has no format
            // mark for a moment; a damaged one keeps failing.
            if (attempt >= kCreateRetries)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

Store& Session::db() const {
    if (!store) {
        // The server's own session has no network name.
        if (networkName.empty())
            raise(kErrNotOpen, "The object server is not open");
        raise(kErrNotOpen, "The network \"" + networkName + "\" is not open");
    }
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
