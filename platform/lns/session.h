#pragma once
// Internal: what the objects below an object server share. ServerState is the
// object server's own; a Session ties it to one database (the list of
// networks at the server level, a network database below a network).

#include "platform/lns/fault_injector.h"
#include "platform/lns/lns_errors.h"
#include "platform/lns/lns_event.h"
#include "platform/lns/store.h"
#include "platform/runtime/platform_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace platform::lns {
class Network;
}

namespace platform::lns::detail {

struct ServerState {
    FaultInjector faults;
    std::function<void(const LnsEvent&)> sink;
    std::filesystem::path folderOverride;
    bool open = false;
    bool remote = false;
    bool preOpenSwitch = false;
    std::int32_t remoteFlags = 0;
    std::string networkInterface; // empty: none
    std::shared_ptr<Store> catalog;
    // One Network object per network, so its open state is shared by every
    // look-up of it, as long as the object server lives; keyed by the name in
    // lower case. LcaObjectServer's destructor clears it.
    std::map<std::string, std::shared_ptr<Network>> networks;

    std::filesystem::path lonWorksFolder() const;
    std::filesystem::path dbFolder() const { return lonWorksFolder() / "db"; }
    // The list of networks, created on first use.
    Store& catalogStore();
};

class Session {
  public:
    Session(std::shared_ptr<ServerState> server, std::shared_ptr<Store> store = nullptr)
        : server(std::move(server)), store(std::move(store)) {}

    // The database, or kErrNotOpen when the network was closed.
    Store& db() const;
    // Records the call, raises an injected fault, gives a scripted text.
    std::optional<std::string> enter(const std::string& operation, const std::string& objectName) const {
        return server->faults.enter(operation, objectName);
    }

    std::shared_ptr<ServerState> server;
    std::shared_ptr<Store> store;
    std::string networkName;
    std::set<std::int64_t> openSystems;
    std::set<std::int64_t> pulsedSystems;
};

[[noreturn]] void raise(std::int32_t number, const std::string& description);
[[noreturn]] void raiseNotFound(const std::string& collection, const std::string& what);
std::string lowerCase(std::string text);

// Owner kinds as stored in the nvs, lmos and cps tables.
inline constexpr int kOwnerDevice = 0;
inline constexpr int kOwnerTemplate = 1;

} // namespace platform::lns::detail
