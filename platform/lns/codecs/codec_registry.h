#pragma once
// Which format names the object server knows, and for which point types.
// A format name applies to one or more type names (the LonMark type of a
// network variable, "SNVT_temp_p", or of a configuration property,
// "UCPTlowTempProt"); the raw names apply to every type.

#include "platform/lns/codecs/value_codec.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::lns::codecs {

class CodecRegistry {
  public:
    // Registers codec for formatName on the given point types. An empty
    // list means every type.
    void add(const std::string& formatName, std::vector<std::string> typeNames,
             std::shared_ptr<const ValueCodec> codec);

    // The codec of formatName for a point of typeName, or nullptr when the
    // name is unknown for that type. Names compare exactly (case counts),
    // but "RAW", "Raw" and "" always give the raw codec.
    std::shared_ptr<const ValueCodec> find(const std::string& formatName, const std::string& typeName) const;

    // Every (format name, type name) pair added for named types, in format
    // name order; codecs added for every type are not listed.
    std::vector<std::pair<std::string, std::string>> formats() const;

    // The formatted names known for a type (raw names not included).
    std::vector<std::string> formatNames(const std::string& typeName) const;

    // Whether the name is one of the raw names.
    static bool isRawName(const std::string& formatName);

    // The registry with the raw codec and every formatted codec of the
    // device's point types.
    static const CodecRegistry& standard();

  private:
    struct Entry {
        std::vector<std::string> typeNames;
        std::shared_ptr<const ValueCodec> codec;
    };
    std::multimap<std::string, Entry> entries_;
};

// The raw codec: decimal bytes, most significant first, one TAB between.
std::shared_ptr<const ValueCodec> rawCodec();

} // namespace platform::lns::codecs
