/*
 * Formats the 12-byte hvac status value as seven comma-separated fields and parses it back. Byte 0
 * is an HVAC mode name. Five signed level-percent outputs of two bytes each sit at offsets 1, 3,
 * 5, 7 and 9, and an unsigned alarm byte sits at offset 11. The enumeration and number helpers do
 * each field, so ranges and refusals match the standalone codecs.
 */
#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/enumeration_codecs.h"
#include "platform/lns/codecs/fixed_size.h"
#include "platform/lns/codecs/number_codecs.h"
#include "platform/lns/codecs/number_text.h"
#include "platform/lns/codecs/structure_codecs.h"

namespace platform::lns::codecs {

namespace {

constexpr std::size_t kSize = 12;
constexpr std::size_t kOutputs = 5;
// The five outputs take bytes 1..10, so the alarm is the last byte.
constexpr std::size_t kAlarmOffset = 11;

class HvacStatusCodec final : public ValueCodec {
  public:
    std::string format(const Bytes& raw) const override {
        requireSize(raw, kSize);
        std::string text = enumText(hvacModeTable(), raw[0]);
        for (std::size_t i = 0; i < kOutputs; ++i) {
            // For example, mode byte 1 with raw 200 in the first output gives
            // "HVAC_HEAT,1.000,0.000,0.000,0.000,0.000,0".
            text.push_back(',');
            text.append(numberText(kLevelPercentField, readNumber(kLevelPercentField, raw, 1 + 2 * i)));
        }
        text.push_back(',');
        text.append(std::to_string(raw[kAlarmOffset]));
        return text;
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        requireSize(current, kSize);
        auto parts = splitAt(text, ',');
        if (parts.size() != kOutputs + 2)
            refuseText(text, "expected mode, five outputs and alarm separated by commas");
        // Built from zero bytes, not copied from current. Every byte is then overwritten by the
        // seven fields.
        Bytes bytes(kSize);
        bytes[0] = enumCode(hvacModeTable(), parts[0], text);
        for (std::size_t i = 0; i < kOutputs; ++i)
            writeNumber(kLevelPercentField, bytes, 1 + 2 * i,
                        numberValue(kLevelPercentField, parts[1 + i], text));
        // The alarm must be a whole number 0..255; a fraction is refused rather than rounded.
        bytes[kAlarmOffset] = static_cast<std::uint8_t>(wholeIn(parts[kOutputs + 1], 0, 255, text));
        return bytes;
    }
};

} // namespace

std::shared_ptr<const ValueCodec> hvacStatusCodec() {
    // One instance, created on first use, is shared by every caller.
    static const auto codec = std::make_shared<const HvacStatusCodec>();
    return codec;
}

} // namespace platform::lns::codecs
