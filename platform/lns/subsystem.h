#pragma once
// Subsystems of a system (nested) and the application devices in them.

#include "platform/lns/codecs/value_codec.h"
#include "platform/lns/lns_object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform::lns {

class AppDevice;
class AppDevices;
class DeviceTemplate;
class Subsystems;

class Subsystem : public LnsObject {
  public:
    Subsystem(std::shared_ptr<detail::Session> session, std::int64_t id, std::string name);
    const char* objectKind() const override { return "Subsystem"; }
    std::string Name() const;
    // The subsystems inside this one.
    std::shared_ptr<lns::Subsystems> Subsystems();
    std::shared_ptr<lns::AppDevices> AppDevices();
    std::int64_t id() const { return id_; }

  private:
    std::int64_t id_;
    std::string name_;
};

class Subsystems : public LnsObject {
  public:
    // parentId 0: the system's top-level subsystems.
    Subsystems(std::shared_ptr<detail::Session> session, std::int64_t systemId, std::int64_t parentId);
    const char* objectKind() const override { return "Subsystems"; }
    int Count() const;
    std::shared_ptr<Subsystem> Item(const std::string& name) const;
    std::shared_ptr<Subsystem> Item(int position) const;
    std::shared_ptr<Subsystem> ItemAt(int position) const { return Item(position); }
    // Creation: raises kErrInvalidValue when the name is taken here.
    std::shared_ptr<Subsystem> Add(const std::string& name);

  private:
    std::int64_t systemId_;
    std::int64_t parentId_;
};

// The devices of a subsystem, or the devices made from one device template.
class AppDevices : public LnsObject {
  public:
    enum class Scope { Subsystem, Template };
    AppDevices(std::shared_ptr<detail::Session> session, Scope scope, std::int64_t ownerId);
    const char* objectKind() const override { return "AppDevices"; }
    int Count() const;
    std::shared_ptr<AppDevice> Item(const std::string& name) const;
    std::shared_ptr<AppDevice> Item(int position) const;
    std::shared_ptr<AppDevice> ItemAt(int position) const { return Item(position); }

    // Creation (subsystem scope only): a device with the template's interface
    // and program ID, unconfigured (state 2), not commissioned, Neuron ID
    // "000000000000". Every point starts with the template's default bytes
    // (zeros for network variables) and the format name given in
    // initialFormatNames (keyed by network variable name or configuration
    // property type name), else the template's (DeviceTemplate::
    // setInitialFormatName), else the point's type name when a codec serves
    // it, else "RAW". Raises kErrInvalidValue when the name is taken in the
    // subsystem.
    std::shared_ptr<AppDevice> Add(const std::string& name,
                                   const std::shared_ptr<DeviceTemplate>& deviceTemplate,
                                   const std::map<std::string, std::string>& initialFormatNames = {});
    // Deletes the device and its values.
    void Remove(const std::string& name);

  private:
    Scope scope_;
    std::int64_t ownerId_;
};

} // namespace platform::lns
