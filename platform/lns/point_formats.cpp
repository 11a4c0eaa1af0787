/*
 * Finds a point's codec in the standard registry by format name and type, with a second type to
 * fall back on, and from that lookup chooses the format a new point starts in.
 */
#include "platform/lns/point_formats.h"

#include "platform/lns/codecs/codec_registry.h"

namespace platform::lns::detail {

namespace {
constexpr const char* kRawFormat = "RAW";
}

std::shared_ptr<const codecs::ValueCodec> codecFor(const std::string& formatName, const std::string& typeName,
                                                   const std::string& lonMarkType) {
    const auto& registry = codecs::CodecRegistry::standard();
    auto codec = registry.find(formatName, typeName);
    // The fallback is skipped when lonMarkType is empty or equals typeName, so no lookup repeats.
    if (!codec && !lonMarkType.empty() && lonMarkType != typeName)
        codec = registry.find(formatName, lonMarkType);
    return codec;
}

std::string defaultFormatName(const std::string& typeName, const std::string& lonMarkType) {
    // The type name doubles as format name: a served type starts in its own format, any other in
    // "RAW".
    return codecFor(typeName, typeName, lonMarkType) ? typeName : std::string(kRawFormat);
}

} // namespace platform::lns::detail
