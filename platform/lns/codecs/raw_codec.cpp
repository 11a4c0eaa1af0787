// Raw text: the decimal value of each byte, most significant first, one TAB
// between. Input is lenient where the point classes' own raw writes are: a
// field may carry blanks, a negative byte (-1 for 255, the switch's null
// state) or a fraction (the switch's level times two is not rounded).

#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/codec_registry.h"
#include "platform/lns/codecs/number_text.h"

namespace platform::lns::codecs {

namespace {

constexpr std::int64_t kNotPlain = -1000;

// The usual field: up to three digits, no sign, no point. Anything else goes
// the general way.
std::int64_t plainByte(std::string_view field) {
    if (field.empty() || field.size() > 3)
        return kNotPlain;
    std::int64_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return kNotPlain;
        value = value * 10 + (c - '0');
    }
    return value <= 255 ? value : kNotPlain;
}

class RawCodec final : public ValueCodec {
  public:
    std::string format(const Bytes& raw) const override {
        std::string text;
        text.reserve(raw.size() * 4);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (i > 0)
                text.push_back('\t');
            text.append(std::to_string(raw[i]));
        }
        return text;
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        if (current.empty()) {
            if (!trimBlanks(text).empty())
                refuseText(text, "the point holds no data");
            return {};
        }
        auto fields = splitAt(text, '\t');
        if (fields.size() != current.size())
            refuseText(text, "expected " + std::to_string(current.size()) + " TAB-separated bytes");
        Bytes bytes;
        bytes.reserve(fields.size());
        for (auto field : fields) {
            std::int64_t value = plainByte(trimBlanks(field));
            if (value == kNotPlain)
                value = fitInteger(numberIn(field, text), -128, 255, text);
            bytes.push_back(static_cast<std::uint8_t>(value < 0 ? value + 256 : value));
        }
        return bytes;
    }
};

} // namespace

std::shared_ptr<const ValueCodec> rawCodec() {
    static const auto codec = std::make_shared<const RawCodec>();
    return codec;
}

} // namespace platform::lns::codecs
