#pragma once
// Component applications: the commands a plug-in offers, kept on the object
// server (level 1, in db/networks.sqlite), a system (2), a device template (3)
// or a LonMark object of a template (4).

#include "platform/lns/lns_object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {

// Whose list a ComponentApps collection is.
struct AppListOwner {
    enum class Kind { Server, System, Template, TemplateObject, DeviceObject };
    Kind kind = Kind::Server;
    std::int64_t id = 0;          // system, template or device id
    std::int32_t objectIndex = 0; // LonMark object index for the object kinds
};

class ComponentApp : public LnsObject {
  public:
    ComponentApp(std::shared_ptr<detail::Session> session, std::int64_t rowId, std::string name);
    const char* objectKind() const override { return "ComponentApp"; }

    std::string Name() const;
    std::string ProgId() const;
    std::int16_t ObjectType() const;
    std::int32_t CommandId() const;
    void setCommandId(std::int32_t commandId);
    std::string Description() const;
    void setDescription(const std::string& text);
    std::string Version() const;
    void setVersion(const std::string& text);
    std::string ManufacturerID() const;
    void setManufacturerID(const std::string& text);
    bool DefaultAction() const;
    void setDefaultAction(bool value);

  private:
    std::int64_t rowId_;
    std::string name_;
};

class ComponentApps : public LnsObject {
  public:
    ComponentApps(std::shared_ptr<detail::Session> session, AppListOwner owner);
    const char* objectKind() const override { return "ComponentApps"; }
    int Count() const;
    std::shared_ptr<ComponentApp> Item(const std::string& name) const;
    std::shared_ptr<ComponentApp> Item(int position) const;
    std::shared_ptr<ComponentApp> ItemAt(int position) const { return Item(position); }
    // A name already in the list raises kErrInvalidValue.
    std::shared_ptr<ComponentApp> Add(const std::string& name, const std::string& progId,
                                      std::int16_t objectType);
    // Later positions move down.
    void Remove(int position);
    void Remove(const std::string& name);

  private:
    AppListOwner owner_;
};

} // namespace platform::lns
