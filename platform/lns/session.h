#pragma once
// Internal: what the objects below an object server share. ServerState is the
// object server's own; a Session ties it to one database (the list of
// networks at the server level, a network database below a network).

#include "platform/lns/fault_injector.h"
#include "platform/lns/lns_errors.h"
#include "platform/lns/lns_event.h"
#include "platform/lns/network_list.h"
#include "platform/lns/store.h"
#include "platform/lns/value_arg.h"
#include "platform/runtime/platform_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform::lns {
class Network;
}

namespace platform::lns::detail {

inline constexpr const char* kStringArgument = "String";

struct ServerState {
    FaultInjector faults{kLnsSource};
    std::function<void(const LnsEvent&)> sink;
    std::filesystem::path folderOverride;
    bool open = false;
    bool remote = false;
    bool preOpenSwitch = false;
    // Networks are opened as private copies in memory (keepNetworksInMemory).
    bool networksInMemory = false;
    std::int32_t remoteFlags = 0;
    std::string networkInterface; // empty: none
    // One Network object per network, so its open state is shared by every
    // look-up of it, as long as the object server lives; keyed by the name in
    // lower case. LcaObjectServer's destructor clears it.
    std::map<std::string, std::shared_ptr<Network>> networks;

    std::filesystem::path lonWorksFolder() const;
    std::filesystem::path dbFolder() const { return lonWorksFolder() / "db"; }
    // The platform folder: the one that holds the LonWorks folder.
    std::filesystem::path platformFolder() const { return lonWorksFolder().parent_path(); }
    // The list of networks of the LonWorks folder, from first use until
    // the object server closes.
    NetworkList& networkList();
    void closeNetworkList() { list_.reset(); }

  private:
    std::unique_ptr<NetworkList> list_;
};

class Session {
  public:
    Session(std::shared_ptr<ServerState> server, std::shared_ptr<Store> store = nullptr)
        : server(std::move(server)), store(std::move(store)) {}

    // The database, or kErrNotOpen when the network was closed.
    Store& db() const;
    // Records the call, raises an injected fault, gives a scripted text.
    std::optional<std::string> enter(std::string_view operation, std::string_view objectName,
                                     std::string_view argumentType = {},
                                     std::string_view argument = {}) const {
        return server->faults.enter(operation, objectName, argumentType, argument);
    }
    // An Item look-up by name or by position, recorded with it.
    void enterItem(std::string_view operation, const std::string& name) const {
        enter(operation, "", kStringArgument, name);
    }
    void enterItem(std::string_view operation, int position) const;
    // A value put (or a method's one number), recorded with the variant type
    // and text of the value.
    void enterPut(std::string_view operation, std::string_view objectName, const ValueArg& value) const;
    // The same for a numeric get: a scripted number, if there is one.
    std::optional<std::int32_t> enterNumber(std::string_view operation, std::string_view objectName) const {
        return server->faults.enterNumber(operation, objectName);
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
