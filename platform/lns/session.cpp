#include "platform/lns/session.h"

#include "platform/lns/creation_lock.h"
#include "platform/lns/folder_networks.h"
#include "platform/runtime/folder_access.h"
#include "platform/runtime/platform_root.h"
#include "platform/runtime/sqlite_refusal.h"
#include "platform/runtime/user_notice.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <vector>

namespace platform::lns::detail {

namespace {
constexpr const char* kCatalogFile = "networks.sqlite";
constexpr int kCreateRetries = 10;
// Tries of opening the list go on only this long: far less than one busy
// wait on a list another program holds.
constexpr std::chrono::milliseconds kRetryWindow{1000};
} // namespace

std::filesystem::path ServerState::lonWorksFolder() const {
    return folderOverride.empty() ? runtime::lonWorksFolder() : folderOverride;
}

std::string ServerState::storedPath(const std::filesystem::path& file) const {
    const auto absolute = std::filesystem::absolute(file).lexically_normal();
    const auto relative =
        absolute.lexically_relative(std::filesystem::absolute(platformFolder()).lexically_normal());
    if (relative.empty() || *relative.begin() == "..")
        return absolute.string();
    return relative.string();
}

std::filesystem::path ServerState::resolvedPath(const std::string& stored) const {
    const std::filesystem::path path(stored);
    return path.is_absolute() ? path : platformFolder() / path;
}

Store& ServerState::catalogStore() {
    if (catalog)
        return *catalog;
    const auto file = dbFolder() / kCatalogFile;
    // An empty list is what an interrupted first use leaves: not yet made.
    if (Store::notYetCreated(file)) {
        // A list made anew names the networks whose databases are there
        // already: a lost list must not hide them. What it leaves out is
        // said once it is made, naming each file and why.
        std::vector<std::string> leftOut;
        const auto fill = [&](Store& list) {
            auto found = networksInFolder(dbFolder(), file);
            for (const auto& network : found.listed)
                list.query("INSERT OR IGNORE INTO networks(name, file) VALUES(?, ?)")
                    .bind(1, network.name)
                    .bind(2, storedPath(network.file))
                    .run();
            leftOut = std::move(found.leftOut);
        };
        try {
            std::error_code ec;
            std::filesystem::create_directories(dbFolder(), ec);
            // Under the creation lock, so that no database a creation has
            // named but not yet listed is taken in beside it.
            const CreationLock lock(dbFolder());
            catalog = Store::createNew(file, Store::Kind::Catalog, fill);
        } catch (const runtime::PlatformError&) {
            // Another program (a director beside the plug-in) may have
            // created it a moment ago; then it is opened below. In a folder
            // that may not be written the list is read from the databases
            // there, as it would be made, and kept in memory.
            if (Store::notYetCreated(file)) {
                if (!runtime::folderIsReadOnly(dbFolder()))
                    throw;
                catalog =
                    Store::createStandIn(file, Store::Kind::Catalog, fill, runtime::kWriteRefusedReadOnly);
            }
        }
        if (catalog) {
            for (const auto& line : leftOut)
                runtime::tellUser(line);
            return *catalog;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 0;; ++attempt) {
        try {
            catalog = Store::openExisting(file, Store::Kind::Catalog);
            return *catalog;
        } catch (const runtime::PlatformError&) {
            // A list still being created by another program has no format
            // mark for a moment; a damaged one keeps failing. One that
            // another program holds has had its busy wait already: every
            // try more would wait as long again.
            if (attempt >= kCreateRetries || std::chrono::steady_clock::now() - start > kRetryWindow)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

bool ServerState::listsFile(const std::filesystem::path& file) {
    const auto wanted = std::filesystem::absolute(file).lexically_normal();
    auto q = catalogStore().query("SELECT file FROM networks");
    while (q.step())
        if (std::filesystem::absolute(resolvedPath(q.text(0))).lexically_normal() == wanted)
            return true;
    return false;
}

void Session::enterItem(std::string_view operation, int position) const {
    // The text of the position is made only when a listener or a rule may
    // want it: without either the call costs the one load.
    if (server->faults.active())
        enter(operation, "", "Long", std::to_string(position));
}

void Session::enterPut(std::string_view operation, std::string_view objectName, const ValueArg& value) const {
    if (server->faults.active())
        enter(operation, objectName, valueArgTypeName(value), valueArgText(value));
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
