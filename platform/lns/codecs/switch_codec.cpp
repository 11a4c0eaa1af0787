#include "platform/lns/codecs/switch_codec.h"

#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/fixed_size.h"
#include "platform/lns/codecs/number_text.h"

namespace platform::lns::codecs {

namespace {

class SwitchCodec final : public ValueCodec {
  public:
    std::string format(const Bytes& raw) const override {
        requireSize(raw, 2);
        // Level in tenths of a percent: half-percent steps times 5.
        return fixedText(static_cast<std::int64_t>(raw[0]) * 5, 1) + " " +
               std::to_string(static_cast<std::int8_t>(raw[1]));
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        requireSize(current, 2);
        auto parts = splitAtBlanks(text);
        if (parts.size() != 2)
            refuseText(text, "expected a level and a state separated by a blank");
        auto level = fitInteger(numberIn(parts[0], text) * 2.0, 0, 255, text, "a level of 0.0 to 127.5");
        // 255 as well as -1: a state read from raw text comes back unsigned.
        auto state = wholeIn(parts[1], -128, 255, text);
        return {static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(state & 0xFF)};
    }
};

} // namespace

std::shared_ptr<const ValueCodec> switchCodec() {
    static const auto codec = std::make_shared<const SwitchCodec>();
    return codec;
}

} // namespace platform::lns::codecs
