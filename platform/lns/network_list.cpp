#include "platform/lns/network_list.h"

#include "platform/lns/network_files.h"
#include "platform/lns/session.h"
#include "platform/lns/store.h"
#include "platform/runtime/database_files.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/stand_in_rule.h"
#include "platform/runtime/user_notice.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <utility>

namespace platform::lns::detail {

namespace {

constexpr const char* kListFile = "networks.sqlite";
constexpr const char* kLeftOutHead = "Left out of the list of networks made anew: ";
constexpr int kOpenRetries = 10;
// Tries of opening the list go on only this long: far less than one busy
// wait on a list another program holds.
constexpr std::chrono::milliseconds kRetryWindow{1000};

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

std::string joined(const std::vector<const NetworkFile*>& files, const NetworkFile* except = nullptr) {
    std::string text;
    for (const NetworkFile* file : files)
        if (file != except)
            text += (text.empty() ? "" : " and ") + quoted(file->file);
    return text;
}

// What the rule gives one network name (in lower case): the file that
// stands for it, the readable files that name it, and the files at the
// name its creation gives it that cannot be read.
struct NameClaim {
    const NetworkFile* standing = nullptr;
    std::vector<const NetworkFile*> claimants;
    std::vector<const NetworkFile*> unreadableOwn;
};

// The folder's databases, read, and the rule applied to every name they
// hold.
struct FolderRead {
    std::vector<NetworkFile> files; // in the order of their names
    std::map<std::string, NameClaim> claims;

    FolderRead(const std::filesystem::path& folder, const std::filesystem::path& list) {
        std::vector<std::filesystem::path> paths;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const auto& path = it->path();
            if (path.extension() == kDatabaseExtension && path.filename() != list.filename())
                paths.push_back(path);
        }
        std::sort(paths.begin(), paths.end());
        files.reserve(paths.size());
        for (const auto& path : paths)
            files.push_back(readNetworkFile(path));

        // Network names are one whatever the letter case, as in the list.
        for (const auto& file : files)
            if (file.state == NetworkFile::State::Names)
                claims[lowerCase(file.name)].claimants.push_back(&file);
        for (auto& [key, claim] : claims) {
            claim.unreadableOwn = unreadableOwnFilesOf(key);
            if (!claim.unreadableOwn.empty())
                continue;
            if (claim.claimants.size() == 1) {
                claim.standing = claim.claimants.front();
                continue;
            }
            // Never by order: the file the network was created in, when it
            // is one of them and the only one; a copy never takes its place.
            const auto own = [](const NetworkFile* file) { return isCreationFileOf(file->file, file->name); };
            if (std::count_if(claim.claimants.begin(), claim.claimants.end(), own) == 1)
                claim.standing = *std::find_if(claim.claimants.begin(), claim.claimants.end(), own);
        }
    }

    // A file that cannot be read at the name the creation of the network
    // `name` gives its database may be that database; one that is empty or
    // names no network is what a creation gives its name back for.
    std::vector<const NetworkFile*> unreadableOwnFilesOf(const std::string& name) const {
        std::vector<const NetworkFile*> found;
        for (const auto& file : files)
            if (file.state == NetworkFile::State::Unreadable && mayBeCreationFileOf(file.file, name))
                found.push_back(&file);
        return found;
    }

    // Why a file that names a network does not stand for it.
    std::string reasonLeftOut(const NetworkFile& file) const {
        const auto& claim = claims.at(lowerCase(file.name));
        const std::string head = quoted(file.file) + " names the network \"" + file.name + "\"";
        if (!claim.unreadableOwn.empty())
            return head + ", whose own database " + joined(claim.unreadableOwn) +
                   " cannot be read; no other file is listed in its place";
        if (claim.standing)
            return head + " too, which is listed from " + quoted(claim.standing->file);
        return head + ", as " + joined(claim.claimants, &file) +
               (claim.claimants.size() > 2 ? " do" : " does") + "; none of them is listed";
    }
};

using FileId = std::pair<dev_t, ino_t>;

std::optional<FileId> idOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

// Removes a database with the files SQLite keeps beside it, those first, so
// that none is ever left without its database.
void removeDatabase(const std::filesystem::path& file) {
    std::error_code ec;
    for (const std::string_view suffix : runtime::kDatabaseSideFileSuffixes)
        std::filesystem::remove(file.string() + std::string(suffix), ec);
    std::filesystem::remove(file, ec);
}

} // namespace

NetworkList::NetworkList(std::filesystem::path folder, std::filesystem::path platformFolder)
    : folder_(std::move(folder)), platformFolder_(std::move(platformFolder)), file_(folder_ / kListFile) {}

NetworkList::~NetworkList() = default;

std::shared_ptr<Store> NetworkList::store() {
    if (store_)
        return store_;
    // An empty list is what an interrupted first use, or a loss, leaves.
    if (Store::notYetCreated(file_))
        makeAnew();
    if (store_)
        return store_;
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 0;; ++attempt) {
        try {
            store_ = Store::openExisting(file_, Store::Kind::Catalog);
            return store_;
        } catch (const runtime::PlatformError&) {
            // A list still being created by another program of old has no
            // format mark for a moment; a damaged one keeps failing. One
            // that another program holds has had its busy wait already:
            // every try more would wait as long again.
            if (attempt >= kOpenRetries || std::chrono::steady_clock::now() - start > kRetryWindow)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

void NetworkList::makeAnew() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // So that no database a creation has named but not yet listed is taken
    // in beside it.
    const NetworkListLock lock(folder_);
    // Another program may have made it meanwhile; then it is opened.
    if (!Store::notYetCreated(file_))
        return;
    // A list made anew names the networks whose databases are there
    // already: a lost list must not hide them. The folder is read once,
    // whether the list is made as a file or in memory.
    const auto found = inFolder();
    const auto fill = [&](Store& list) {
        for (const auto& network : found.listed)
            list.query("INSERT OR IGNORE INTO networks(name, file) VALUES(?, ?)")
                .bind(1, network.name)
                .bind(2, storedPath(network.file))
                .run();
    };
    try {
        store_ = Store::createNew(file_, Store::Kind::Catalog, fill);
    } catch (const WriteRefused& e) {
        if (!runtime::standsInMemory(Store::notYetCreated(file_), e.refusal))
            throw;
        store_ = Store::createStandIn(file_, Store::Kind::Catalog, fill, e.refusal);
    }
    // What it leaves out is said once it is made, naming each file and why.
    for (const auto& line : found.leftOut)
        runtime::tellUser(line);
}

FolderNetworks NetworkList::inFolder() const {
    const FolderRead read(folder_, file_);
    FolderNetworks found;
    for (const auto& file : read.files) {
        if (file.state != NetworkFile::State::Names)
            found.leftOut.push_back(kLeftOutHead + file.reason);
        else if (read.claims.at(lowerCase(file.name)).standing == &file)
            found.listed.push_back({file.name, file.file});
        else
            found.leftOut.push_back(kLeftOutHead + read.reasonLeftOut(file));
    }
    return found;
}

std::optional<ListedNetwork> NetworkList::listed(const std::string& name) {
    auto q = store()->query("SELECT name, file FROM networks WHERE name = ?");
    if (!q.bind(1, name).step())
        return std::nullopt;
    return ListedNetwork{q.text(0), resolvedPath(q.text(1))};
}

std::optional<ListedNetwork> NetworkList::listedAt(int position) {
    auto q = store()->query("SELECT name, file FROM networks ORDER BY id LIMIT 1 OFFSET ?");
    if (position < 1 || !q.bind(1, position - 1).step())
        return std::nullopt;
    return ListedNetwork{q.text(0), resolvedPath(q.text(1))};
}

int NetworkList::count() {
    auto q = store()->query("SELECT COUNT(*) FROM networks");
    q.step();
    return static_cast<int>(q.integer(0));
}

ListedNetwork NetworkList::find(const std::string& name) {
    if (auto network = listed(name))
        return *network;
    // A network the list lost (made anew while its database could not be
    // read) is still found by the rule the list is made by. Under the lock:
    // a creation names its database and lists it while holding it, so a
    // database found here is not one a creation is about to list.
    const NetworkListLock lock(folder_);
    if (auto network = listed(name))
        return *network;
    const FolderRead read(folder_, file_);
    // A file at its own name that cannot be read is named as what it is,
    // whether or not another names the network.
    if (const auto unreadable = read.unreadableOwnFilesOf(name); !unreadable.empty())
        raise(kErrDatabase, unreadable.front()->reason);
    const auto claim = read.claims.find(lowerCase(name));
    if (claim == read.claims.end())
        raiseNotFound("Networks", "\"" + name + "\"");
    if (!claim->second.standing)
        raise(kErrDatabase, read.reasonLeftOut(*claim->second.claimants.front()));
    ListedNetwork found{claim->second.standing->name, claim->second.standing->file};
    if (namesFile(found.file))
        raiseNotFound("Networks", "\"" + name + "\"");
    try {
        insert(found.name, found.file);
    } catch (const runtime::PlatformError&) {
        // A list that cannot be written leaves it unlisted, but found.
    }
    return found;
}

NetworkList::NewFile NetworkList::fileForNewNetwork(const std::string& name,
                                                    const std::filesystem::path& file) {
    // The list is there first: a creation makes it, with its folder,
    // before its database.
    store();
    const NetworkListLock lock(folder_);
    raiseIfListed(name);
    if (!file.empty()) {
        if (!Store::notYetCreated(file))
            raise(kErrDatabase, "The network database \"" + file.string() + "\" exists already");
        return {file, false};
    }
    NewFile chosen{creationFile(folder_, name), false};
    for (int n = 1; !Store::notYetCreated(chosen.file); ++n) {
        // The network is not listed, and no living creation is between
        // naming its database and listing it (it would hold the lock), so a
        // database that names the network is an interrupted creation's: it
        // is the network. One that names none can serve nothing and gives
        // its name back. One that cannot be read may be the network's own
        // database, damaged: a second beside it would leave two files that
        // could be meant.
        const auto there = readNetworkFile(chosen.file);
        switch (there.state) {
        case NetworkFile::State::Names:
            if (lowerCase(there.name) == lowerCase(name)) {
                insert(there.name, chosen.file);
                chosen.interrupted = true;
                return chosen;
            }
            break;
        case NetworkFile::State::NamesNone:
            removeDatabase(chosen.file);
            return chosen;
        case NetworkFile::State::Empty:
            return chosen;
        case NetworkFile::State::Unreadable:
            raise(kErrDatabase, "A network named \"" + name + "\" is not created beside \"" +
                                    chosen.file.string() +
                                    "\", which may be its database but cannot be read: " + there.reason);
        }
        chosen.file = folder_ / (fileStem(name) + " (" + std::to_string(n) + ")" + kDatabaseExtension);
    }
    return chosen;
}

bool NetworkList::publish(const std::string& name, UnfinishedDatabase& database) {
    const NetworkListLock lock(folder_);
    raiseIfListed(name);
    if (!Store::notYetCreated(database.file()))
        return false;
    database.publish();
    // Giving it its name keeps the file: this is the one this creation may
    // take back.
    const auto published = idOf(database.file());
    try {
        insert(name, database.file());
    } catch (...) {
        if (published && idOf(database.file()) == published && !namesFile(database.file()))
            removeDatabase(database.file());
        throw;
    }
    return true;
}

ListedNetwork NetworkList::add(const std::filesystem::path& file) {
    const std::string name = networkNameIn(file);
    if (name.empty())
        raise(kErrDatabase, "The network database \"" + file.string() + "\" names no network");
    store();
    const NetworkListLock lock(folder_);
    raiseIfListed(name);
    insert(name, file);
    return {name, file};
}

void NetworkList::insert(const std::string& name, const std::filesystem::path& file) {
    auto list = store();
    list->write([&] {
        list->query("INSERT INTO networks(name, file) VALUES(?, ?)")
            .bind(1, name)
            .bind(2, storedPath(file))
            .run();
    });
}

void NetworkList::raiseIfListed(const std::string& name) {
    if (listed(name))
        raise(kErrInvalidValue, "A network named \"" + name + "\" exists already");
}

bool NetworkList::namesFile(const std::filesystem::path& file) {
    const auto wanted = std::filesystem::absolute(file).lexically_normal();
    try {
        auto q = store()->query("SELECT file FROM networks");
        while (q.step())
            if (std::filesystem::absolute(resolvedPath(q.text(0))).lexically_normal() == wanted)
                return true;
        return false;
    } catch (const runtime::PlatformError&) {
        // A list that cannot be read may name it.
        return true;
    }
}

std::string NetworkList::storedPath(const std::filesystem::path& file) const {
    const auto absolute = std::filesystem::absolute(file).lexically_normal();
    const auto relative =
        absolute.lexically_relative(std::filesystem::absolute(platformFolder_).lexically_normal());
    if (relative.empty() || *relative.begin() == "..")
        return absolute.string();
    return relative.string();
}

std::filesystem::path NetworkList::resolvedPath(const std::string& stored) const {
    const std::filesystem::path path(stored);
    return path.is_absolute() ? path : platformFolder_ / path;
}

} // namespace platform::lns::detail
