#pragma once
// A system's template library and its device templates. A template's
// interface comes from an .XFB file (platform/lns/xfb) through Import, or
// straight from a DeviceInterface for directors and seeding.

#include "platform/lns/lns_object.h"
#include "platform/lns/xfb/device_interface.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {

class AppDevices;
class ComponentApps;
class DeviceTemplates;
class Interface;

class DeviceTemplate : public LnsObject {
  public:
    DeviceTemplate(std::shared_ptr<detail::Session> session, std::int64_t id, std::string name);
    const char* objectKind() const override { return "DeviceTemplate"; }

    std::string Name() const;
    // The template's default property: its name.
    std::string DefaultValue() const { return Name(); }
    // 16 hex digits; empty until imported.
    std::string ProgramId() const;

    // Fills the template from the .XFB beside an XIF file (same path, the
    // last three characters replaced by "XFB", matched without case), or
    // from path itself when it names an .XFB. Replaces any earlier
    // interface. A missing or malformed file raises, naming it; the
    // template is then unchanged. Refused while devices use the template.
    void Import(const std::string& path);
    std::shared_ptr<lns::Interface> Interface();
    // Level 3 component applications.
    std::shared_ptr<lns::ComponentApps> ComponentApps();
    // The devices made from this template.
    std::shared_ptr<lns::AppDevices> AppDevices();

    // --- For directors and seeding. ---
    void importInterface(const xfb::DeviceInterface& iface);
    xfb::DeviceInterface deviceInterface() const;
    // The format name a point of devices made later starts in; pointName is
    // a network variable name or a configuration property type name.
    void setInitialFormatName(const std::string& pointName, const std::string& formatName);

    std::int64_t id() const { return id_; }

  private:
    std::int64_t id_;
    std::string name_;
};

class DeviceTemplates : public LnsObject {
  public:
    DeviceTemplates(std::shared_ptr<detail::Session> session, std::int64_t systemId);
    const char* objectKind() const override { return "DeviceTemplates"; }
    int Count() const;
    std::shared_ptr<DeviceTemplate> Item(const std::string& name) const;
    std::shared_ptr<DeviceTemplate> Item(int position) const;
    std::shared_ptr<DeviceTemplate> ItemAt(int position) const { return Item(position); }
    // The first template carrying the program ID (compared without case);
    // raises kErrItemNotFound when none does.
    std::shared_ptr<DeviceTemplate> ItemByProgramId(const std::string& programId) const;
    // A new, empty template. kind is passed through as the platform takes it.
    // A name in use raises kErrInvalidValue.
    std::shared_ptr<DeviceTemplate> Add(const std::string& name, std::int32_t kind = 1);
    // Deletes the template; refused (kErrInvalidValue) while devices use it.
    void Remove(const std::string& name);

  private:
    std::int64_t systemId_;
};

class TemplateLibrary : public LnsObject {
  public:
    TemplateLibrary(std::shared_ptr<detail::Session> session, std::int64_t systemId);
    const char* objectKind() const override { return "TemplateLibrary"; }
    std::shared_ptr<lns::DeviceTemplates> DeviceTemplates();

  private:
    std::int64_t systemId_;
};

} // namespace platform::lns
