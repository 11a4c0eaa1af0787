/*
 * Builds the one shared registry of standard format names. addScoped registers each codec under
 * its bare name and again with a scope prefix, so every name exists twice in the registry.
 * CodecRegistry::standard fills a function-local static from the network-variable list and then
 * the configuration-property list on first call, and later calls return that same instance.
 */
#include "platform/lns/codecs/codec_registry.h"
#include "platform/lns/codecs/standard_formats.h"

namespace platform::lns::codecs {

namespace {

const char* scopeOf(const std::string& formatName) {
    bool standard = formatName.rfind("SNVT", 0) == 0 || formatName.rfind("SCPT", 0) == 0;
    return standard ? kStandardScope : kDeviceScope;
}

} // namespace

void addScoped(CodecRegistry& registry, std::initializer_list<std::string> names,
               const std::vector<std::string>& typeNames, const std::shared_ptr<const ValueCodec>& codec) {
    for (const auto& name : names) {
        registry.add(name, typeNames, codec);
        registry.add(scopeOf(name) + name, typeNames, codec);
    }
}

const CodecRegistry& CodecRegistry::standard() {
    static const CodecRegistry registry = [] {
        CodecRegistry built;
        addNetworkVariableFormats(built);
        addConfigPropertyFormats(built);
        return built;
    }();
    return registry;
}

} // namespace platform::lns::codecs
