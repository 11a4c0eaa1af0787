#pragma once
// The formatted names of the device's point types, split by family of points.

#include "platform/lns/codecs/codec_registry.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace platform::lns::codecs {

// Resource scopes a format name may carry in front of the type name.
inline constexpr const char* kStandardScope = "#0000000000000000[0].";
inline constexpr const char* kDeviceScope = "#80C4E15503000000[4].";

// Adds codec under each name, and each name again in the scope of its type
// (the standard scope for SNVT and SCPT names, the device's for the others).
void addScoped(CodecRegistry& registry, std::initializer_list<std::string> names,
               const std::vector<std::string>& typeNames, const std::shared_ptr<const ValueCodec>& codec);

void addNetworkVariableFormats(CodecRegistry& registry);
void addConfigPropertyFormats(CodecRegistry& registry);

} // namespace platform::lns::codecs
