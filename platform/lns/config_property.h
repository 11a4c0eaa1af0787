#pragma once
// Configuration properties of a LonMark object or a network variable. Values
// work as for network variables (network_variable.h); a property's Name is its
// type name ("UCPTlowTempProt").

#include "platform/lns/codecs/value_codec.h"
#include "platform/lns/interface.h"
#include "platform/lns/lns_object.h"
#include "platform/lns/value_arg.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {

// What a collection of configuration properties belongs to.
struct CpScope {
    enum class Kind { LonMarkObject, NetworkVariable };
    Kind kind = Kind::LonMarkObject;
    std::int32_t objectIndex = 0;
    std::string variableName;
};

class ConfigProperty : public LnsObject {
  public:
    ConfigProperty(std::shared_ptr<detail::Session> session, InterfaceOwner owner, std::int64_t rowId,
                   std::string typeName);
    const char* objectKind() const override { return "ConfigProperty"; }

    std::string Name() const;
    // The type its values have ("UCPTtemp_p", "SNVT_temp_setpt").
    std::string LonMarkType() const;
    std::int32_t Size() const;

    std::string Value() const;
    void setValue(const ValueArg& value);
    std::string FormatName() const;
    void setFormatName(const std::string& formatName);

    codecs::Bytes rawValue() const;
    void setRawValue(const codecs::Bytes& bytes);

  private:
    InterfaceOwner owner_;
    std::int64_t rowId_;
    std::string typeName_;
};

class ConfigProperties : public LnsObject {
  public:
    ConfigProperties(std::shared_ptr<detail::Session> session, InterfaceOwner owner, CpScope scope);
    const char* objectKind() const override { return "ConfigProperties"; }
    int Count() const;
    // By type name, without case.
    std::shared_ptr<ConfigProperty> Item(const std::string& typeName) const;
    std::shared_ptr<ConfigProperty> Item(int position) const;
    std::shared_ptr<ConfigProperty> ItemAt(int position) const { return Item(position); }

  private:
    InterfaceOwner owner_;
    CpScope scope_;
};

} // namespace platform::lns
