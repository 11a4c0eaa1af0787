#include "platform/lns/network.h"

#include "platform/lns/creation_lock.h"
#include "platform/lns/folder_networks.h"
#include "platform/lns/session.h"
#include "platform/lns/system.h"
#include "platform/runtime/platform_error.h"

namespace platform::lns {

Network::Network(std::shared_ptr<detail::Session> session, std::string name, std::filesystem::path dbFile)
    : LnsObject(std::move(session)), name_(std::move(name)), dbFile_(std::move(dbFile)) {}

Network::~Network() = default;

std::string Network::Name() const {
    if (auto text = session_->enter("Network.Name", name_))
        return *text;
    return name_;
}

void Network::Open() {
    session_->enter("Network.Open", name_);
    if (netSession_ && netSession_->store)
        return;
    auto store = session_->server->networksInMemory
                     ? detail::Store::openInMemory(dbFile_, detail::Store::Kind::Network)
                     : detail::Store::openExisting(dbFile_, detail::Store::Kind::Network);
    netSession_ = std::make_shared<detail::Session>(session_->server, std::move(store));
    netSession_->networkName = name_;
}

void Network::Close() {
    session_->enter("Network.Close", name_);
    if (netSession_) {
        // Objects handed out before keep this session and raise from now on.
        netSession_->store.reset();
        netSession_.reset();
    }
}

bool Network::IsOpen() const {
    session_->enter("Network.IsOpen", name_);
    return netSession_ && netSession_->store;
}

std::shared_ptr<lns::Systems> Network::Systems() {
    session_->enter("Network.Systems", name_);
    if (!netSession_)
        detail::raise(kErrNotOpen, "The network \"" + name_ + "\" is not open");
    return std::make_shared<lns::Systems>(netSession_);
}

Networks::Networks(std::shared_ptr<detail::Session> session) : LnsObject(std::move(session)) {}

namespace {

std::shared_ptr<Network> networkFor(const std::shared_ptr<detail::Session>& session, const std::string& name,
                                    const std::string& file) {
    const auto resolved = session->server->resolvedPath(file);
    auto& slot = session->server->networks[detail::lowerCase(name)];
    if (slot && slot->databaseFile() == resolved)
        return slot;
    auto network = std::make_shared<Network>(session, name, resolved);
    slot = network;
    return network;
}

std::shared_ptr<Network> listedNetwork(const std::shared_ptr<detail::Session>& session,
                                       const std::string& name) {
    auto q = session->db().query("SELECT name, file FROM networks WHERE name = ?");
    if (!q.bind(1, name).step())
        return nullptr;
    return networkFor(session, q.text(0), q.text(1));
}

} // namespace

int Networks::Count() const {
    session_->enter("Networks.Count", "");
    auto q = session_->db().query("SELECT COUNT(*) FROM networks");
    q.step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<Network> Networks::Item(const std::string& name) const {
    session_->enterItem("Networks.Item", name);
    if (auto listed = listedNetwork(session_, name))
        return listed;
    // A network the list lost (made anew without a database that could not
    // be read then) is still found in the file its creation gave it, and
    // listed again; never in a copy. A list that cannot be written leaves
    // it unlisted, but found.
    auto& server = *session_->server;
    // Under the creation lock: a creation names its database and lists it
    // while holding it, so a database found here is not one a creation is
    // about to list.
    const detail::CreationLock lock(server.dbFolder());
    if (auto listed = listedNetwork(session_, name))
        return listed;
    const auto found = detail::networkInCreationFile(server.dbFolder(), name);
    if (!found || server.listsFile(found->file))
        detail::raiseNotFound("Networks", "\"" + name + "\"");
    try {
        auto& list = session_->db();
        list.write([&] {
            list.query("INSERT OR IGNORE INTO networks(name, file) VALUES(?, ?)")
                .bind(1, found->name)
                .bind(2, server.storedPath(found->file))
                .run();
        });
    } catch (const runtime::PlatformError&) {
    }
    if (auto listed = listedNetwork(session_, name))
        return listed;
    return networkFor(session_, found->name, server.storedPath(found->file));
}

std::shared_ptr<Network> Networks::Item(int position) const {
    session_->enterItem("Networks.Item", position);
    auto q = session_->db().query("SELECT name, file FROM networks ORDER BY id LIMIT 1 OFFSET ?");
    if (position < 1 || !q.bind(1, position - 1).step())
        detail::raiseNotFound("Networks", "at position " + std::to_string(position));
    return networkFor(session_, q.text(0), q.text(1));
}

} // namespace platform::lns
