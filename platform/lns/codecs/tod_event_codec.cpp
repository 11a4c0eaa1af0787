/*
 * Formats and parses the 4-byte SNVT_tod_event structure. The structure holds two occupancy codes,
 * looked up in the shared occupancy table, followed by an unsigned 16-bit minute count. parse
 * needs exactly three comma-separated parts and builds all four bytes anew.
 */
#include "platform/lns/codecs/byte_fields.h"
#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/enumeration_codecs.h"
#include "platform/lns/codecs/fixed_size.h"
#include "platform/lns/codecs/number_codecs.h"
#include "platform/lns/codecs/number_text.h"
#include "platform/lns/codecs/structure_codecs.h"

namespace platform::lns::codecs {

namespace {

constexpr std::size_t kSize = 4;
// Bytes 0 and 1 hold the current and next occupancy codes, so the minutes start at offset 2.
constexpr std::size_t kTimeOffset = 2;

class TodEventCodec final : public ValueCodec {
  public:
    std::string format(const Bytes& raw) const override {
        requireSize(raw, kSize);
        return enumText(occupancyTable(), raw[0]) + "," + enumText(occupancyTable(), raw[1]) + "," +
               std::to_string(getU16(raw, kTimeOffset));
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        requireSize(current, kSize);
        auto parts = splitAt(text, ',');
        if (parts.size() != 3)
            refuseText(text, "expected current state, next state and minutes separated by commas");
        Bytes bytes(kSize);
        bytes[0] = enumCode(occupancyTable(), parts[0], text);
        bytes[1] = enumCode(occupancyTable(), parts[1], text);
        // The minutes go through kMinutesField's range check before they are written as 16 bits.
        putU16(bytes, kTimeOffset, numberValue(kMinutesField, parts[2], text));
        return bytes;
    }
};

} // namespace

std::shared_ptr<const ValueCodec> todEventCodec() {
    static const auto codec = std::make_shared<const TodEventCodec>();
    return codec;
}

} // namespace platform::lns::codecs
