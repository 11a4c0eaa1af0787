#pragma once
// Internal: which codec serves a point's format name, and the format a new
// device's point starts in.

#include "platform/lns/codecs/value_codec.h"

#include <memory>
#include <string>

namespace platform::lns::detail {

// A configuration property is looked up by its own type name first, then by
// the type its values have; a network variable by its type (lonMarkType
// empty).
std::shared_ptr<const codecs::ValueCodec> codecFor(const std::string& formatName, const std::string& typeName,
                                                   const std::string& lonMarkType = {});

// The point's type name when a codec serves it, else "RAW".
std::string defaultFormatName(const std::string& typeName, const std::string& lonMarkType = {});

} // namespace platform::lns::detail
