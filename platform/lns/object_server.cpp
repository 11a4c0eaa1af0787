#include "platform/lns/object_server.h"

#include "platform/lns/component_app.h"
#include "platform/lns/creation_lock.h"
#include "platform/lns/folder_networks.h"
#include "platform/lns/network.h"
#include "platform/lns/session.h"
#include "platform/runtime/database_files.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/platform_root.h"

#include <cctype>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace platform::lns {

namespace {

constexpr const char* kDefaultSystemName = "System 1";
constexpr const char* kImportFolder = "import";
// A creation whose database's name is taken while it builds starts again
// this often: the second finds the network or the leftover that took it.
constexpr int kCreationAttempts = 3;

std::shared_ptr<detail::Session> newServerSession(std::filesystem::path folder) {
    auto state = std::make_shared<detail::ServerState>();
    state->folderOverride = std::move(folder);
    return std::make_shared<detail::Session>(state);
}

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

// Whether the list names the database file; one that cannot be read may.
bool listNamesFile(detail::ServerState& state, const std::filesystem::path& file) {
    try {
        return state.listsFile(file);
    } catch (const runtime::PlatformError&) {
        return true;
    }
}

// The network the database at `file` names, for a creation that found it
// at the name it would take. One that cannot be read may be the network's
// own database, damaged: the creation is refused naming it, since a second
// beside it would leave two files that could be meant.
std::string leftoverNetworkName(const std::string& name, const std::filesystem::path& file) {
    try {
        return detail::networkNameIn(file);
    } catch (const runtime::PlatformError& e) {
        detail::raise(kErrDatabase, "A network named \"" + name + "\" is not created beside \"" +
                                        file.string() +
                                        "\", which may be its database but cannot be read: " + e.description);
    }
}

// Thrown out of a creation whose database's name another took while it
// built: the creation starts again from the check.
struct NameTakenMeanwhile {};

} // namespace

LcaObjectServer::LcaObjectServer(std::filesystem::path lonWorksFolder)
    : LnsObject(newServerSession(std::move(lonWorksFolder))), state_(session_->server) {}

LcaObjectServer::~LcaObjectServer() {
    // Networks hold the server state; dropping them here breaks the cycle.
    state_->networks.clear();
}

std::shared_ptr<LcaObjectServer> LcaObjectServer::create(std::filesystem::path lonWorksFolder) {
    return std::make_shared<LcaObjectServer>(std::move(lonWorksFolder));
}

void LcaObjectServer::Open() {
    session_->enter("LcaObjectServer.Open", "");
    if (state_->open)
        return;
    if (state_->folderOverride.empty())
        runtime::ensurePlatformFolders();
    else
        std::filesystem::create_directories(state_->dbFolder());
    state_->catalogStore();
    session_->store = state_->catalog;
    state_->open = true;
}

void LcaObjectServer::keepNetworksInMemory(bool on) {
    state_->networksInMemory = on;
}

void LcaObjectServer::Close() {
    session_->enter("LcaObjectServer.Close", "");
    for (auto& [key, network] : state_->networks)
        if (network->IsOpen())
            network->Close();
    state_->networks.clear();
    session_->store.reset();
    state_->catalog.reset();
    state_->open = false;
}

bool LcaObjectServer::IsOpen() const {
    session_->enter("LcaObjectServer.IsOpen", "");
    return state_->open;
}

bool LcaObjectServer::Remote() const {
    session_->enter("LcaObjectServer.Remote", "");
    return state_->remote;
}

void LcaObjectServer::setRemote(bool remote) {
    session_->enter("LcaObjectServer.Remote=", "");
    if (state_->open)
        detail::raise(kErrInvalidValue, "Remote cannot change while the object server is open");
    state_->remote = remote;
}

std::int32_t LcaObjectServer::RemoteFlags() const {
    session_->enter("LcaObjectServer.RemoteFlags", "");
    return state_->remoteFlags;
}

void LcaObjectServer::setRemoteFlags(std::int32_t flags) {
    session_->enter("LcaObjectServer.RemoteFlags=", "");
    state_->remoteFlags = flags;
}

bool LcaObjectServer::PreOpenSwitch() const {
    session_->enter("LcaObjectServer.PreOpenSwitch", "");
    return state_->preOpenSwitch;
}

void LcaObjectServer::setPreOpenSwitch(bool value) {
    session_->enter("LcaObjectServer.PreOpenSwitch=", "");
    state_->preOpenSwitch = value;
}

std::shared_ptr<lns::Networks> LcaObjectServer::Networks() {
    session_->enter("LcaObjectServer.Networks", "");
    session_->db();
    return std::make_shared<lns::Networks>(session_);
}

std::shared_ptr<lns::NetworkInterfaces> LcaObjectServer::NetworkInterfaces() {
    session_->enter("LcaObjectServer.NetworkInterfaces", "");
    session_->db();
    return std::make_shared<lns::NetworkInterfaces>(session_);
}

std::shared_ptr<lns::NetworkInterface> LcaObjectServer::NetworkInterface() const {
    session_->enter("LcaObjectServer.NetworkInterface", "");
    if (state_->networkInterface.empty())
        return nullptr;
    return std::make_shared<lns::NetworkInterface>(session_, state_->networkInterface);
}

void LcaObjectServer::setNetworkInterface(const std::shared_ptr<lns::NetworkInterface>& networkInterface) {
    session_->enter("LcaObjectServer.NetworkInterface=", "");
    state_->networkInterface = networkInterface ? networkInterface->Name() : std::string();
}

std::shared_ptr<lns::ComponentApps> LcaObjectServer::ComponentApps() {
    session_->enter("LcaObjectServer.ComponentApps", "");
    session_->db();
    return std::make_shared<lns::ComponentApps>(session_, AppListOwner{AppListOwner::Kind::Server, 0, 0});
}

FaultInjector& LcaObjectServer::faults() {
    return state_->faults;
}

void LcaObjectServer::setEventSink(std::function<void(const LnsEvent&)> sink) {
    state_->sink = std::move(sink);
}

void LcaObjectServer::fireRefreshEvent() {
    if (state_->sink)
        state_->sink(LnsEvent{LnsEvent::Kind::Refresh, 0, {}, {}});
}

void LcaObjectServer::fireMonitorUpdateEvent(std::int32_t tag, const std::string& value,
                                             const std::string& objectName) {
    if (state_->sink)
        state_->sink(LnsEvent{LnsEvent::Kind::MonitorUpdate, tag, value, objectName});
}

std::shared_ptr<lns::Network>
LcaObjectServer::createNetwork(const std::string& name, const std::string& systemName,
                               const std::filesystem::path& dbFile,
                               const std::function<void(lns::Network&)>& build) {
    if (name.empty())
        detail::raise(kErrInvalidValue, "A network needs a name");
    auto& catalog = state_->catalogStore();
    const auto folder = state_->dbFolder();
    const std::string xifFolder = runtime::toWindowsPath(state_->lonWorksFolder() / kImportFolder);
    for (int attempt = 1;; ++attempt) {
        // The check and the choice of the file, one creation at a time.
        std::filesystem::path file = dbFile;
        {
            const detail::CreationLock lock(folder);
            if (hasNetwork(name))
                detail::raise(kErrInvalidValue, "A network named \"" + name + "\" exists already");
            if (file.empty()) {
                file = detail::creationFile(folder, name);
                for (int n = 1; !detail::Store::notYetCreated(file); ++n) {
                    // The network is not listed, and no living creation is
                    // between naming its database and listing it (it would
                    // hold the lock), so a database that names the network is
                    // an interrupted creation's: it is the network. One that
                    // names none can serve nothing and gives its name back.
                    const std::string leftover = leftoverNetworkName(name, file);
                    if (leftover == name)
                        return attachNetwork(file);
                    if (leftover.empty()) {
                        removeDatabase(file);
                        break;
                    }
                    file = folder / (detail::fileStem(name) + " (" + std::to_string(n) + ").sqlite");
                }
            }
        }
        // Built without the lock; from the check before it takes its name
        // to its listing, with it.
        std::optional<detail::CreationLock> listing;
        std::optional<FileId> published;
        bool built = false; // what fails from then on is the build's or the listing's
        try {
            detail::Store::createNew(
                file, detail::Store::Kind::Network,
                [&](detail::Store& store) {
                    store.query("INSERT INTO meta(key, value) VALUES('network_name', ?)").bind(1, name).run();
                    store.query("INSERT INTO systems(name, management_mode, xif_folder) VALUES(?, 1, ?)")
                        .bind(1, systemName.empty() ? std::string(kDefaultSystemName) : systemName)
                        .bind(2, xifFolder)
                        .run();
                },
                [&](const std::filesystem::path& temporary) {
                    built = true;
                    if (build) {
                        // A network of its own on the unnamed file; nobody
                        // else can see it.
                        auto network = std::make_shared<lns::Network>(session_, name, temporary);
                        network->Open();
                        try {
                            build(*network);
                        } catch (...) {
                            network->Close();
                            throw;
                        }
                        network->Close();
                    }
                    listing.emplace(folder);
                    if (hasNetwork(name))
                        detail::raise(kErrInvalidValue, "A network named \"" + name + "\" exists already");
                    if (!detail::Store::notYetCreated(file))
                        throw NameTakenMeanwhile{};
                    // Giving it its name keeps the file: this is the one
                    // this creation may take back.
                    published = idOf(temporary);
                });
        } catch (const NameTakenMeanwhile&) {
            if (attempt < kCreationAttempts && dbFile.empty())
                continue;
            detail::raise(kErrDatabase, "The network database \"" + file.string() + "\" exists already");
        } catch (const runtime::PlatformError&) {
            // Refused before it was built: the name may have been taken
            // since the check.
            if (built || attempt >= kCreationAttempts || !dbFile.empty())
                throw;
            const detail::CreationLock lock(folder);
            if (hasNetwork(name))
                detail::raise(kErrInvalidValue, "A network named \"" + name + "\" exists already");
            if (detail::Store::notYetCreated(file))
                throw;
            continue;
        }
        try {
            catalog.write([&] {
                catalog.query("INSERT INTO networks(name, file) VALUES(?, ?)")
                    .bind(1, name)
                    .bind(2, state_->storedPath(file))
                    .run();
            });
        } catch (...) {
            // Taken back only while it is the file this creation named and
            // no list names it.
            if (published && idOf(file) == published && !listNamesFile(*state_, file))
                removeDatabase(file);
            throw;
        }
        return std::make_shared<lns::Networks>(std::make_shared<detail::Session>(state_, state_->catalog))
            ->Item(name);
    }
}

std::shared_ptr<lns::Network> LcaObjectServer::attachNetwork(const std::filesystem::path& dbFile) {
    auto& catalog = state_->catalogStore();
    const std::string name = detail::networkNameIn(dbFile);
    if (name.empty())
        detail::raise(kErrDatabase, "The network database \"" + dbFile.string() + "\" names no network");
    {
        const detail::CreationLock lock(state_->dbFolder());
        if (hasNetwork(name))
            detail::raise(kErrInvalidValue, "A network named \"" + name + "\" exists already");
        catalog.write([&] {
            catalog.query("INSERT INTO networks(name, file) VALUES(?, ?)")
                .bind(1, name)
                .bind(2, state_->storedPath(dbFile))
                .run();
        });
    }
    return std::make_shared<lns::Networks>(std::make_shared<detail::Session>(state_, state_->catalog))
        ->Item(name);
}

bool LcaObjectServer::hasNetwork(const std::string& name) {
    auto q = state_->catalogStore().query("SELECT 1 FROM networks WHERE name = ?");
    return q.bind(1, name).step();
}

void LcaObjectServer::addNetworkInterface(const std::string& name) {
    if (name.empty())
        detail::raise(kErrInvalidValue, "A network interface needs a name");
    auto& catalog = state_->catalogStore();
    catalog.write([&] {
        catalog.query("INSERT OR IGNORE INTO network_interfaces(name) VALUES(?)").bind(1, name).run();
    });
}

std::filesystem::path LcaObjectServer::lonWorksFolder() const {
    return state_->lonWorksFolder();
}

// --- Network interfaces ---

NetworkInterface::NetworkInterface(std::shared_ptr<detail::Session> session, std::string name)
    : LnsObject(std::move(session)), name_(std::move(name)) {}

std::string NetworkInterface::Name() const {
    if (auto text = session_->enter("NetworkInterface.Name", name_))
        return *text;
    return name_;
}

NetworkInterfaces::NetworkInterfaces(std::shared_ptr<detail::Session> session)
    : LnsObject(std::move(session)) {}

int NetworkInterfaces::Count() const {
    session_->enter("NetworkInterfaces.Count", "");
    auto q = session_->db().query("SELECT COUNT(*) FROM network_interfaces");
    q.step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<NetworkInterface> NetworkInterfaces::Item(const std::string& name) const {
    session_->enterItem("NetworkInterfaces.Item", name);
    auto q = session_->db().query("SELECT name FROM network_interfaces WHERE name = ?");
    if (!q.bind(1, name).step())
        detail::raiseNotFound("NetworkInterfaces", "\"" + name + "\"");
    return std::make_shared<NetworkInterface>(session_, q.text(0));
}

std::shared_ptr<NetworkInterface> NetworkInterfaces::Item(int position) const {
    session_->enterItem("NetworkInterfaces.Item", position);
    auto q = session_->db().query("SELECT name FROM network_interfaces ORDER BY id LIMIT 1 OFFSET ?");
    if (position < 1 || !q.bind(1, position - 1).step())
        detail::raiseNotFound("NetworkInterfaces", "at position " + std::to_string(position));
    return std::make_shared<NetworkInterface>(session_, q.text(0));
}

} // namespace platform::lns
