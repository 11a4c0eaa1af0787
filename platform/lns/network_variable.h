#pragma once
// Network variables. A device's values are raw bytes stored with the network
// database; Value get and put go through the codec of the point's current
// FormatName (platform/lns/codecs). "RAW", "Raw" and "" mean raw text: the
// bytes in decimal, most significant first, one TAB between.

#include "platform/lns/codecs/value_codec.h"
#include "platform/lns/interface.h"
#include "platform/lns/lns_object.h"
#include "platform/lns/value_arg.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {

class ConfigProperties;

class NetworkVariable : public LnsObject {
  public:
    NetworkVariable(std::shared_ptr<detail::Session> session, InterfaceOwner owner, std::string name);
    const char* objectKind() const override { return "NetworkVariable"; }

    std::string Name() const;
    // 0-based index on the device.
    std::int32_t Index() const;
    bool IsOutput() const;
    // The LonMark type, "SNVT_temp_p".
    std::string TypeName() const;
    std::int32_t Size() const;
    std::string SelfDocumentation() const;

    // The value text in the current format. Raises kErrDeviceNotOnline when
    // the device is not in state 4.
    std::string Value() const;
    // Writes the value (the device must be online). A text the codec cannot
    // read raises kErrInvalidValue naming the point and the text, and
    // nothing is written.
    void setValue(const ValueArg& value);
    std::string FormatName() const;
    // A name the codecs do not serve for this type keeps the old name and
    // raises nothing (the program reads the name back to see whether it
    // took). The new name shows in the next get.
    void setFormatName(const std::string& formatName);

    // The configuration properties that apply to this variable.
    std::shared_ptr<lns::ConfigProperties> ConfigProperties();

    // --- For directors, seeding and tests: raw bytes, no online check. ---
    codecs::Bytes rawValue() const;
    // bytes.size() must be Size(), else kErrInvalidValue.
    void setRawValue(const codecs::Bytes& bytes);
    // What Reset puts back into an output (zeros until set).
    void setDefaultRawValue(const codecs::Bytes& bytes);

  private:
    InterfaceOwner owner_;
    std::string name_;
};

class NetworkVariables : public LnsObject {
  public:
    NetworkVariables(std::shared_ptr<detail::Session> session, InterfaceOwner owner);
    const char* objectKind() const override { return "NetworkVariables"; }
    int Count() const;
    std::shared_ptr<NetworkVariable> Item(const std::string& name) const;
    // By position, 1 to Count, in index order.
    std::shared_ptr<NetworkVariable> Item(int position) const;
    std::shared_ptr<NetworkVariable> ItemAt(int position) const { return Item(position); }

  private:
    InterfaceOwner owner_;
};

} // namespace platform::lns
