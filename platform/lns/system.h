#pragma once
// A network's systems. The plug-in works on the first one.

#include "platform/lns/lns_object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {

class ComponentApps;
class NetworkInterface;
class NetworkServiceDevice;
class Subsystems;
class TemplateLibrary;

// System.ManagementMode values.
inline constexpr std::int16_t kManagementOnNet = 0;
inline constexpr std::int16_t kManagementOffNet = 1;

class System : public LnsObject {
  public:
    System(std::shared_ptr<detail::Session> session, std::int64_t id, std::string name);
    const char* objectKind() const override { return "System"; }

    std::string Name() const;
    void Open();
    void Close();
    bool IsOpen() const;

    // 1 OffNet, 0 OnNet; stored in the network database. A put of any
    // other value raises kErrInvalidValue.
    std::int16_t ManagementMode() const;
    void setManagementMode(std::int16_t mode);

    // One transaction over the network database: the changes up to
    // CommitTransaction are seen by others all at once; after
    // CancelTransaction, or when the program ends before, not at all. A
    // commit or cancel without a transaction raises kErrInvalidValue.
    void StartTransaction();
    void CommitTransaction();
    void CancelTransaction();

    bool PulsedSetting() const;
    void setPulsedSetting(bool value);
    void InternetAction(std::int32_t action);
    void PostOpenAction(std::int32_t action);

    // Where the system keeps XIF files, without a trailing backslash, in the
    // program's own form (backslashes).
    std::string XifFolder() const;
    void setXifFolder(const std::string& folder);

    std::shared_ptr<lns::Subsystems> Subsystems();
    std::shared_ptr<lns::TemplateLibrary> TemplateLibrary();
    // Level 2 component applications.
    std::shared_ptr<lns::ComponentApps> ComponentApps();
    std::shared_ptr<lns::NetworkServiceDevice> NetworkServiceDevice();

    std::int64_t id() const { return id_; }

  private:
    std::int64_t id_;
    std::string name_;
};

class Systems : public LnsObject {
  public:
    explicit Systems(std::shared_ptr<detail::Session> session);
    const char* objectKind() const override { return "Systems"; }
    int Count() const;
    std::shared_ptr<System> Item(const std::string& name) const;
    std::shared_ptr<System> Item(int position) const;
    std::shared_ptr<System> ItemAt(int position) const { return Item(position); }
    // Creation: a new system, OffNet, XIF folder the LonWorks folder's import.
    std::shared_ptr<System> Add(const std::string& name);
};

// The system's own network service device and the interface it uses.
class NetworkServiceDevice : public LnsObject {
  public:
    NetworkServiceDevice(std::shared_ptr<detail::Session> session, std::int64_t systemId);
    const char* objectKind() const override { return "NetworkServiceDevice"; }
    // nullptr when none is set (the system then opens engineered).
    std::shared_ptr<lns::NetworkInterface> NetworkInterface() const;
    void setNetworkInterface(std::shared_ptr<lns::NetworkInterface> networkInterface);

  private:
    std::int64_t systemId_;
};

} // namespace platform::lns
