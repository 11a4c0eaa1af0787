#include "platform/lns/codecs/switch_codec.h"

#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/fixed_size.h"
#include "platform/lns/codecs/number_text.h"

namespace platform::lns::codecs {

namespace {

// Level 0 to 100 % in half-percent steps; state -1 (null), 0 or 1. A state
// of 255 is the null as a raw read shows it.
constexpr std::int64_t kHighestLevel = 200;
constexpr std::int64_t kRawNullState = 255;
// Far outside either field: refused before the range is named.
constexpr std::int64_t kFarOutside = 1'000'000'000;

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
        auto level = fitInteger(numberIn(parts[0], text) * 2.0, 0, kHighestLevel, text, "a level of 0.0 to 100.0");
        auto state = wholeIn(parts[1], -kFarOutside, kFarOutside, text);
        if ((state < -1 || state > 1) && state != kRawNullState)
            refuseText(text, "the state is none of -1, 0 and 1");
        return {static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(state & 0xFF)};
    }
};

} // namespace

std::shared_ptr<const ValueCodec> switchCodec() {
    static const auto codec = std::make_shared<const SwitchCodec>();
    return codec;
}

} // namespace platform::lns::codecs
