/*
 * Maps format names to codecs, each entry limited to a list of type names or, with an empty list,
 * open to every type. Raw format names are answered by rawCodec before the entries are consulted.
 */
#include "platform/lns/codecs/codec_registry.h"

#include <algorithm>

namespace platform::lns::codecs {

namespace {

constexpr const char* kRawNames[] = {"RAW", "Raw", ""};

} // namespace

void CodecRegistry::add(const std::string& formatName, std::vector<std::string> typeNames,
                        std::shared_ptr<const ValueCodec> codec) {
    entries_.emplace(formatName, Entry{std::move(typeNames), std::move(codec)});
}

std::shared_ptr<const ValueCodec> CodecRegistry::find(const std::string& formatName,
                                                      const std::string& typeName) const {
    // Raw names bypass entries_, so a codec added under "RAW" is never returned by find.
    if (isRawName(formatName))
        return rawCodec();
    // Walks the entries for this name in entries_ order and returns the first whose type list is
    // empty or holds typeName; with none, nullptr.
    auto [first, last] = entries_.equal_range(formatName);
    for (auto it = first; it != last; ++it) {
        const auto& types = it->second.typeNames;
        if (types.empty() || std::find(types.begin(), types.end(), typeName) != types.end())
            return it->second.codec;
    }
    return nullptr;
}

bool CodecRegistry::isRawName(const std::string& formatName) {
    return std::find(std::begin(kRawNames), std::end(kRawNames), formatName) != std::end(kRawNames);
}

std::vector<std::pair<std::string, std::string>> CodecRegistry::formats() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [formatName, entry] : entries_)
        for (const auto& typeName : entry.typeNames)
            pairs.emplace_back(formatName, typeName);
    return pairs;
}

std::vector<std::string> CodecRegistry::formatNames(const std::string& typeName) const {
    std::vector<std::string> names;
    for (const auto& [formatName, entry] : entries_) {
        const auto& types = entry.typeNames;
        if (types.empty() || std::find(types.begin(), types.end(), typeName) != types.end())
            names.push_back(formatName);
    }
    return names;
}

} // namespace platform::lns::codecs
