/*
 * Turns the argument of a Value put into the text a point's codec reads, and names its variant
 * type. Both functions choose by which of the variant's six alternatives is held.
 */
#include "platform/lns/value_arg.h"

#include "platform/runtime/conversions.h"

#include <iterator>

namespace platform::lns {

std::string valueArgText(const ValueArg& value) {
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(double number) const { return runtime::numberToText(number); }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(std::int16_t number) const { return std::to_string(number); }
        // std::to_string takes the byte as an unsigned value, so 65 gives "65" and not the
        // character "A".
        std::string operator()(std::uint8_t number) const { return std::to_string(number); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value);
}

const char* valueArgTypeName(const ValueArg& value) {
    // In the order of the variant's alternatives.
    static constexpr const char* kNames[] = {"String", "Double", "Long", "Integer", "Byte", "Boolean"};
    // Adding an alternative to ValueArg without a name here stops the build, which keeps index()
    // inside the table.
    static_assert(std::size(kNames) == std::variant_size_v<ValueArg>);
    return kNames[value.index()];
}

} // namespace platform::lns
