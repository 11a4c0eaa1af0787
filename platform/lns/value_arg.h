#pragma once
// What a Value put takes: the program puts texts, doubles, longs, integers,
// bytes and Booleans. Numbers become text ("." decimal point, up to 15
// significant digits) before the point's codec reads them.

#include <cstdint>
#include <string>
#include <variant>

namespace platform::lns {

using ValueArg = std::variant<std::string, double, std::int32_t, std::int16_t, std::uint8_t, bool>;

// The text a put hands to the codec: texts unchanged, numbers as above,
// Booleans as "True" / "False".
std::string valueArgText(const ValueArg& value);
// The variant type of the value as the program's language names it:
// "String", "Double", "Long", "Integer", "Byte" or "Boolean".
const char* valueArgTypeName(const ValueArg& value);

} // namespace platform::lns
