/*
 * Runs the object server: LcaObjectServer keeps a ServerState that its session shares, and Open
 * points the session's store at the network list database while Close closes the open networks,
 * drops them and closes the list. Creating a network is three steps: the list chooses a file, an
 * unfinished database is filled and optionally built outside the list's lock, and publish names
 * and lists it, with a retry when the name was taken in between. Listed networks are always
 * reached through a fresh session on the list's store, so creation and attaching work whether the
 * server is open or not. NetworkInterface and NetworkInterfaces read the network_interfaces table
 * through the session's store.
 */
#include "platform/lns/object_server.h"

#include "platform/lns/component_app.h"
#include "platform/lns/network.h"
#include "platform/lns/session.h"
#include "platform/lns/store.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/platform_root.h"

#include <utility>

namespace platform::lns {

namespace {

// Used when createNetwork receives an empty system name.
constexpr const char* kDefaultSystemName = "System 1";
// Placed under the LonWorks folder and stored in Windows path form as the new system's XIF folder.
constexpr const char* kImportFolder = "import";
// A creation whose database's name another file took while it built
// chooses its file again this often.
constexpr int kCreationAttempts = 3;

// A path left empty here means the default platform folders; any other path overrides where the
// databases live.
std::shared_ptr<detail::Session> newServerSession(std::filesystem::path folder) {
    auto state = std::make_shared<detail::ServerState>();
    state->folderOverride = std::move(folder);
    return std::make_shared<detail::Session>(state);
}

} // namespace

// state_ is the same server state the new session holds, so the server and every object made from
// its session see one state.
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
    // A second Open is a no-op and does not reopen the list.
    if (state_->open)
        return;
    // With no override the standard platform folders are made; with one, only the override's
    // database folder is created.
    if (state_->folderOverride.empty())
        runtime::ensurePlatformFolders();
    else
        std::filesystem::create_directories(state_->dbFolder());
    // From here the session's store is the network list, which the collections below query.
    session_->store = state_->networkList().store();
    state_->open = true;
}

void LcaObjectServer::keepNetworksInMemory(bool on) {
    state_->networksInMemory = on;
}

void LcaObjectServer::Close() {
    session_->enter("LcaObjectServer.Close", "");
    // Only networks still open are closed; all are then dropped from the map.
    for (auto& [key, network] : state_->networks)
        if (network->IsOpen())
            network->Close();
    state_->networks.clear();
    // The session lets go of the list store before the list itself is closed.
    session_->store.reset();
    state_->closeNetworkList();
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
    // Remote can change only while the server is closed; an open server raises kErrInvalidValue
    // and keeps its setting.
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
    // Stored as given, with no check of which bits are set.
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
    // db() runs only for its effect; whatever it raises comes from here, before the collection is
    // made.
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
    // An empty stored name means no interface, and the setter stores an empty name for nullptr.
    if (state_->networkInterface.empty())
        return nullptr;
    return std::make_shared<lns::NetworkInterface>(session_, state_->networkInterface);
}

void LcaObjectServer::setNetworkInterface(const std::shared_ptr<lns::NetworkInterface>& networkInterface) {
    session_->enter("LcaObjectServer.NetworkInterface=", "");
    // Only the name is kept; each get makes a new object from it.
    state_->networkInterface = networkInterface ? networkInterface->Name() : std::string();
}

std::shared_ptr<lns::ComponentApps> LcaObjectServer::ComponentApps() {
    session_->enter("LcaObjectServer.ComponentApps", "");
    session_->db();
    // A server-kind owner with both ids 0 selects the object server's own applications.
    return std::make_shared<lns::ComponentApps>(session_, AppListOwner{AppListOwner::Kind::Server, 0, 0});
}

FaultInjector& LcaObjectServer::faults() {
    return state_->faults;
}

void LcaObjectServer::setEventSink(std::function<void(const LnsEvent&)> sink) {
    state_->sink = std::move(sink);
}

void LcaObjectServer::fireRefreshEvent() {
    // With no sink set, the event is dropped.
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
    // An empty name raises before the list is touched.
    if (name.empty())
        detail::raise(kErrInvalidValue, "A network needs a name");
    auto& list = state_->networkList();
    for (int attempt = 1;; ++attempt) {
        const auto chosen = list.fileForNewNetwork(name, dbFile);
        // When the choice comes back interrupted, nothing is built and the network is looked up by
        // name in the list.
        if (chosen.interrupted)
            return listedNetwork(name);
        {
            // Built without the list's lock: a slow build holds up nobody.
            detail::UnfinishedDatabase database(chosen.file, detail::Store::Kind::Network,
                                                newNetworkFill(name, systemName));
            if (build)
                database.build(
                    [&](const std::filesystem::path& building) { buildOn(building, name, build); });
            // publish returns false when the chosen file's name was taken while the database was
            // built.
            if (list.publish(name, database))
                break;
        }
        // Its name was taken while it was built: chosen again.
        if (!dbFile.empty() || attempt == kCreationAttempts)
            detail::raise(kErrDatabase,
                          "The network database \"" + chosen.file.string() + "\" exists already");
    }
    return listedNetwork(name);
}

std::function<void(detail::Store&)> LcaObjectServer::newNetworkFill(const std::string& name,
                                                                    const std::string& systemName) const {
    // Copied into the lambda by value, so the fill can run after this call has returned.
    const std::string system = systemName.empty() ? std::string(kDefaultSystemName) : systemName;
    const std::string xifFolder = runtime::toWindowsPath(state_->lonWorksFolder() / kImportFolder);
    // name, system and xifFolder are captured by copy; the lambda writes the network's name into
    // meta and adds its one system.
    return [name, system, xifFolder](detail::Store& store) {
        store.query("INSERT INTO meta(key, value) VALUES('network_name', ?)").bind(1, name).run();
        store.query("INSERT INTO systems(name, management_mode, xif_folder) VALUES(?, 1, ?)")
            .bind(1, system)
            .bind(2, xifFolder)
            .run();
    };
}

void LcaObjectServer::buildOn(const std::filesystem::path& building, const std::string& name,
                              const std::function<void(lns::Network&)>& build) {
    // A network of its own on the unfinished file; nobody else can see it.
    auto network = std::make_shared<lns::Network>(session_, name, building);
    network->Open();
    // The network is closed on the error path before rethrowing, and also after a build that
    // succeeds, so a build never leaves it open.
    try {
        build(*network);
    } catch (...) {
        network->Close();
        throw;
    }
    network->Close();
}

std::shared_ptr<lns::Network> LcaObjectServer::listedNetwork(const std::string& name) {
    // A new session on the list's store, not session_, whose store is set only by Open; so this
    // lookup works on a closed server too.
    return std::make_shared<lns::Networks>(
               std::make_shared<detail::Session>(state_, state_->networkList().store()))
        ->Item(name);
}

std::shared_ptr<lns::Network> LcaObjectServer::attachNetwork(const std::filesystem::path& dbFile) {
    // add gives back the listed entry, and its name, not the file's, is then looked up.
    return listedNetwork(state_->networkList().add(dbFile).name);
}

bool LcaObjectServer::hasNetwork(const std::string& name) {
    return state_->networkList().listed(name).has_value();
}

void LcaObjectServer::addNetworkInterface(const std::string& name) {
    if (name.empty())
        detail::raise(kErrInvalidValue, "A network interface needs a name");
    auto list = state_->networkList().store();
    // INSERT OR IGNORE makes a duplicate name add nothing and raise nothing.
    list->write(
        [&] { list->query("INSERT OR IGNORE INTO network_interfaces(name) VALUES(?)").bind(1, name).run(); });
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
    // COUNT always yields one row, so the step result is not checked.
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
    // Positions follow id order: position 1 binds OFFSET 0 and gives the lowest id; below 1 or
    // past Count raises.
    auto q = session_->db().query("SELECT name FROM network_interfaces ORDER BY id LIMIT 1 OFFSET ?");
    if (position < 1 || !q.bind(1, position - 1).step())
        detail::raiseNotFound("NetworkInterfaces", "at position " + std::to_string(position));
    return std::make_shared<NetworkInterface>(session_, q.text(0));
}

} // namespace platform::lns
