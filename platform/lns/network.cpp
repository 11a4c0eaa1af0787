/*
 * Network is a handle on one listed network's database: Open opens its store and builds a second
 * session around it, Systems hands out objects on that session, and Close drops the store.
 * Networks reads the server's list of networks and, through networkFor, hands back one shared
 * Network per name, so a network opened through one look-up is open for every other.
 */
#include "platform/lns/network.h"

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
    // Already open: the store is kept, not opened again.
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
    // Before Open or after Close.
    if (!netSession_)
        detail::raise(kErrNotOpen, "The network \"" + name_ + "\" is not open");
    return std::make_shared<lns::Systems>(netSession_);
}

Networks::Networks(std::shared_ptr<detail::Session> session) : LnsObject(std::move(session)) {}

namespace {

// The list of networks, for a collection taken while the object server was
// open: one taken before it closed raises kErrNotOpen.
detail::NetworkList& networkList(const detail::Session& session) {
    session.db();
    return session.server->networkList();
}

// One Network object per network, shared by every look-up of it.
std::shared_ptr<Network> networkFor(const std::shared_ptr<detail::Session>& session,
                                    const detail::ListedNetwork& listed) {
    // Keyed in lower case, so names that differ only in letter case share one Network.
    auto& slot = session->server->networks[detail::lowerCase(listed.name)];
    // A network now listed from another file gets a new Network, which replaces the old one in the
    // slot.
    if (slot && slot->databaseFile() == listed.file)
        return slot;
    auto network = std::make_shared<Network>(session, listed.name, listed.file);
    slot = network;
    return network;
}

} // namespace

int Networks::Count() const {
    session_->enter("Networks.Count", "");
    return networkList(*session_).count();
}

std::shared_ptr<Network> Networks::Item(const std::string& name) const {
    session_->enterItem("Networks.Item", name);
    return networkFor(session_, networkList(*session_).find(name));
}

std::shared_ptr<Network> Networks::Item(int position) const {
    session_->enterItem("Networks.Item", position);
    const auto listed = networkList(*session_).listedAt(position);
    // listedAt gives nothing for a position outside the list.
    if (!listed)
        detail::raiseNotFound("Networks", "at position " + std::to_string(position));
    return networkFor(session_, *listed);
}

} // namespace platform::lns
