#pragma once
// One-byte enumerations, signed as the standard defines them. A defined code
// shows as its member name, 0xFF as the null member's name and any other code
// as its signed decimal number (200 as -56), as the type format language falls
// back to decimal; a text may be a member name (letter case counts), the null
// name or a decimal -128..127 ("-1" the null).

#include "platform/lns/codecs/value_codec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lns::codecs {

struct EnumTable {
    std::vector<std::string> names; // index = code
    std::string nulName;            // the name of 0xFF
};

const EnumTable& hvacModeTable();  // hvac_t
const EnumTable& occupancyTable(); // occup_t
const EnumTable& hvacTypeTable();  // hvac_hvt_t
const EnumTable& booleanTable();   // boolean_t

std::string enumText(const EnumTable& table, std::uint8_t code);
// The code of a text field (text is the whole value text, for errors).
std::uint8_t enumCode(const EnumTable& table, std::string_view field, std::string_view text);

std::shared_ptr<const ValueCodec> enumerationCodec(const EnumTable& table);

} // namespace platform::lns::codecs
