/*
 * Converts one byte to an enumeration text and back through an EnumTable. enumText looks the code
 * up by index, then checks the null code, then falls back to signed decimal. enumCode tries member
 * names, then the null name, then a signed number, and refuses anything else. EnumerationCodec
 * wraps the pair for one-byte points after a size check, and the hvac status codec reuses the two
 * functions for its mode field.
 */
#include "platform/lns/codecs/enumeration_codecs.h"

#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/fixed_size.h"
#include "platform/lns/codecs/number_text.h"

namespace platform::lns::codecs {

namespace {

constexpr std::uint8_t kNullCode = 0xFF;

// Decides whether an unknown name gets the list of members or goes on to numeric reading: "+5",
// ".5" and "-1" go numeric.
bool startsLikeNumber(std::string_view field) {
    return !field.empty() &&
           ((field[0] >= '0' && field[0] <= '9') || field[0] == '-' || field[0] == '+' || field[0] == '.');
}

class EnumerationCodec final : public ValueCodec {
  public:
    // Only the reference is stored, so the table must live at least as long as the codec.
    explicit EnumerationCodec(const EnumTable& table) : table_(table) {}

    std::string format(const Bytes& raw) const override {
        requireSize(raw, 1);
        return enumText(table_, raw[0]);
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        requireSize(current, 1);
        // The content of current is not used, only its size. The whole text serves both as the
        // field and as the text named in errors.
        return {enumCode(table_, text, text)};
    }

  private:
    const EnumTable& table_;
};

} // namespace

std::string enumText(const EnumTable& table, std::uint8_t code) {
    // Table indices are checked first, so a defined code always shows as its name.
    if (code < table.names.size())
        return table.names[code];
    if (code == kNullCode)
        return table.nulName;
    // Enumerations are signed bytes: 200 is -56.
    return std::to_string(static_cast<std::int8_t>(code));
}

std::uint8_t enumCode(const EnumTable& table, std::string_view field, std::string_view text) {
    auto name = trimBlanks(field);
    for (std::size_t code = 0; code < table.names.size(); ++code)
        if (table.names[code] == name)
            return static_cast<std::uint8_t>(code);
    if (name == table.nulName)
        return kNullCode;
    if (!startsLikeNumber(name)) {
        // Name what it takes, so the user can pick one.
        std::string why = "no member of the enumeration is named so; it takes ";
        for (const auto& member : table.names)
            why += member + ", ";
        why += table.nulName + " or a code from 0 to 255";
        refuseText(text, why);
    }
    // The signed range is masked to a byte: "-56" gives 200 and "-1" gives 255, the null code. "5"
    // gives 5 even when code 5 has a name.
    return static_cast<std::uint8_t>(wholeIn(name, -128, 127, text) & 0xFF);
}

std::shared_ptr<const ValueCodec> enumerationCodec(const EnumTable& table) {
    return std::make_shared<const EnumerationCodec>(table);
}

} // namespace platform::lns::codecs
