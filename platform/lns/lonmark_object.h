#pragma once
// LonMark objects (functional blocks) of an interface.

#include "platform/lns/interface.h"
#include "platform/lns/lns_object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {

class ComponentApps;
class ConfigProperties;
class LonMarkObjects;

class LonMarkObject : public LnsObject {
  public:
    LonMarkObject(std::shared_ptr<detail::Session> session, InterfaceOwner owner, std::int32_t index,
                  std::string name);
    const char* objectKind() const override { return "LonMarkObject"; }

    std::string Name() const;
    std::int32_t Index() const;
    std::int16_t ProfileKey() const;
    // The resource scope (0 to 6) used to describe the object; stored.
    std::int16_t Mode() const;
    void setMode(std::int16_t mode);
    // Its configuration properties (index 0 also holds the device-wide ones).
    std::shared_ptr<lns::ConfigProperties> ConfigProperties();
    // Level 4 component applications.
    std::shared_ptr<lns::ComponentApps> ComponentApps();
    // The LonMarkObjects collection; its parent is the Interface, whose
    // parent is the AppDevice (or DeviceTemplate).
    std::shared_ptr<LnsObject> Parent() const;

  private:
    InterfaceOwner owner_;
    std::int32_t index_;
    std::string name_;
};

class LonMarkObjects : public LnsObject {
  public:
    LonMarkObjects(std::shared_ptr<detail::Session> session, InterfaceOwner owner);
    const char* objectKind() const override { return "LonMarkObjects"; }
    int Count() const;
    std::shared_ptr<LonMarkObject> Item(const std::string& name) const;
    // By LonMark object index (0 Virtual, 1 Node, 2 WSHP on the device).
    std::shared_ptr<LonMarkObject> Item(int index) const;
    // By position, 1 to Count, in index order.
    std::shared_ptr<LonMarkObject> ItemAt(int position) const;
    // The Interface.
    std::shared_ptr<LnsObject> Parent() const;

  private:
    InterfaceOwner owner_;
};

} // namespace platform::lns
