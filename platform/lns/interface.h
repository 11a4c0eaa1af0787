#pragma once
// The interface of a device or of a device template: its network variables
// and LonMark objects. A template's points carry no values: their Value and
// FormatName raise.

#include "platform/lns/lns_object.h"

#include <cstdint>
#include <memory>

namespace platform::lns {

class LonMarkObjects;
class NetworkVariables;

// Whose interface an object belongs to.
struct InterfaceOwner {
    enum class Kind { Device, Template };
    Kind kind = Kind::Device;
    std::int64_t id = 0;
    friend bool operator==(const InterfaceOwner&, const InterfaceOwner&) = default;
};

namespace detail {
// The owner kind the nvs, lmos and cps tables store for owner.
int ownerKind(const InterfaceOwner& owner);
} // namespace detail

class Interface : public LnsObject {
  public:
    Interface(std::shared_ptr<detail::Session> session, InterfaceOwner owner);
    const char* objectKind() const override { return "Interface"; }
    std::shared_ptr<lns::NetworkVariables> NetworkVariables();
    std::shared_ptr<lns::LonMarkObjects> LonMarkObjects();
    // The AppDevice or DeviceTemplate.
    std::shared_ptr<LnsObject> Parent() const;
    const InterfaceOwner& owner() const { return owner_; }

  private:
    InterfaceOwner owner_;
};

} // namespace platform::lns
