#pragma once
// The object server: the root of the object tree. Its networks are listed in
// the LonWorks folder's db/networks.sqlite; each network database is its own
// SQLite file (by default db/<network name>.sqlite).

#include "platform/lns/fault_injector.h"
#include "platform/lns/lns_event.h"
#include "platform/lns/lns_object.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform::lns {

class ComponentApps;
class Network;
class Networks;
class NetworkInterface;
class NetworkInterfaces;

namespace detail {
struct ServerState;
class Store;
} // namespace detail

class LcaObjectServer : public LnsObject {
  public:
    // lonWorksFolder empty: platform::runtime::lonWorksFolder() at Open time.
    explicit LcaObjectServer(std::filesystem::path lonWorksFolder = {});
    ~LcaObjectServer() override;
    static std::shared_ptr<LcaObjectServer> create(std::filesystem::path lonWorksFolder = {});
    const char* objectKind() const override { return "LcaObjectServer"; }

    void Open();
    void Close();
    bool IsOpen() const;

    bool Remote() const;
    void setRemote(bool remote);
    // Bit 0x10 Internet connection, 0x20 other remote connection.
    std::int32_t RemoteFlags() const;
    void setRemoteFlags(std::int32_t flags);
    bool PreOpenSwitch() const;
    void setPreOpenSwitch(bool value);

    // These need the object server open.
    std::shared_ptr<lns::Networks> Networks();
    std::shared_ptr<lns::NetworkInterfaces> NetworkInterfaces();
    // The interface in use; nullptr for none.
    std::shared_ptr<lns::NetworkInterface> NetworkInterface() const;
    void setNetworkInterface(const std::shared_ptr<lns::NetworkInterface>& networkInterface);
    // The object server's own (level 1) component applications.
    std::shared_ptr<lns::ComponentApps> ComponentApps();

    // Networks opened from now on work on a private copy of their database
    // in memory: no lock, journal or file write per change, but nothing
    // they change reaches the file and no other program sees it. For a
    // program that has the networks to itself and throws its changes away
    // (a fuzz target); off unless asked for.
    void keepNetworksInMemory(bool on = true);

    // Fault injection and call record for every object below this server.
    FaultInjector& faults();

    // Events go to the sink, on the calling thread.
    void setEventSink(std::function<void(const LnsEvent&)> sink);
    void fireRefreshEvent();
    void fireMonitorUpdateEvent(std::int32_t tag, const std::string& value, const std::string& objectName);

    // --- Creation, for directors and seeding (open or not). ---
    // A new, empty network database with one system named systemName
    // (OffNet, XIF folder the LonWorks folder's import\). dbFile empty: a file
    // under db/ named after the network. Raises kErrInvalidValue when the name
    // is taken or the file exists already. `build`, when given, fills the
    // network before the database takes its name and the network is listed,
    // so a creation that fails or is interrupted leaves no half network; it
    // gets the network open and closes what it opens.
    std::shared_ptr<lns::Network> createNetwork(const std::string& name,
                                                const std::string& systemName = "System 1",
                                                const std::filesystem::path& dbFile = {},
                                                const std::function<void(lns::Network&)>& build = {});
    // Lists an existing network database file under a name (its own name).
    std::shared_ptr<lns::Network> attachNetwork(const std::filesystem::path& dbFile);
    // Whether a network of that name is listed (no need to be open).
    bool hasNetwork(const std::string& name);
    // Adds a name to NetworkInterfaces.
    void addNetworkInterface(const std::string& name);

    std::filesystem::path lonWorksFolder() const;

  private:
    // What a new network database holds before any build: its name and its
    // one system.
    std::function<void(detail::Store&)> newNetworkFill(const std::string& name,
                                                       const std::string& systemName) const;
    // Runs a creation's build on the network's unfinished database.
    void buildOn(const std::filesystem::path& building, const std::string& name,
                 const std::function<void(lns::Network&)>& build);
    std::shared_ptr<lns::Network> listedNetwork(const std::string& name);

    std::shared_ptr<detail::ServerState> state_;
};

class NetworkInterface : public LnsObject {
  public:
    NetworkInterface(std::shared_ptr<detail::Session> session, std::string name);
    const char* objectKind() const override { return "NetworkInterface"; }
    std::string Name() const;

  private:
    std::string name_;
};

class NetworkInterfaces : public LnsObject {
  public:
    explicit NetworkInterfaces(std::shared_ptr<detail::Session> session);
    const char* objectKind() const override { return "NetworkInterfaces"; }
    int Count() const;
    std::shared_ptr<NetworkInterface> Item(const std::string& name) const;
    std::shared_ptr<NetworkInterface> Item(int position) const;
    std::shared_ptr<NetworkInterface> ItemAt(int position) const { return Item(position); }
};

} // namespace platform::lns
