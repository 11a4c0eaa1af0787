/*
 * Converts bit-field points between raw bytes and digit text. format writes one '0' or '1' per
 * state with the shape's separator; parse checks the field count against the shape and builds a
 * zeroed buffer the size of the current value. digitFields picks the separator for each text:
 * commas first, then TABs, then blanks.
 */
#include "platform/lns/codecs/bit_field_codecs.h"

#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/fixed_size.h"
#include "platform/lns/codecs/number_text.h"

namespace platform::lns::codecs {

namespace {

// The point classes read commas (SNVT_state) or blanks and write TABs, so
// every one of them is taken as the separator.
std::vector<std::string_view> digitFields(std::string_view text) {
    // A text holding both commas and TABs is split only at the commas.
    if (text.find(',') != std::string_view::npos)
        return splitAt(text, ',');
    if (text.find('\t') != std::string_view::npos)
        return splitAt(text, '\t');
    return splitAtBlanks(text);
}

class BitFieldCodec final : public ValueCodec {
  public:
    explicit BitFieldCodec(BitFieldShape shape) : shape_(shape) {}

    std::string format(const Bytes& raw) const override {
        requireSize(raw, shape_.bits / 8);
        std::string text;
        text.reserve(shape_.bits * 2);
        for (std::size_t n = 0; n < shape_.bits; ++n) {
            if (n > 0)
                text.push_back(shape_.separator);
            // State n is tested by mask 0x80 >> (n % 8) in byte n / 8; state 9, for example, tests
            // raw[1] & 0x40.
            text.push_back((raw[n / 8] & (0x80 >> (n % 8))) != 0 ? '1' : '0');
        }
        return text;
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        requireSize(current, shape_.bits / 8);
        auto fields = digitFields(text);
        if (fields.size() < shape_.minFields || fields.size() > shape_.bits)
            refuseText(text, shape_.minFields == shape_.bits
                                 ? "expected " + std::to_string(shape_.bits) + " digits"
                                 : "expected " + std::to_string(shape_.minFields) + " to " +
                                       std::to_string(shape_.bits) + " digits");
        // Starts from zeros, not from current, so states past the given fields come out clear: on
        // 16 bits, "1 1" gives bytes C0 00 when the shape accepts two fields.
        Bytes bytes(current.size(), 0);
        for (std::size_t n = 0; n < fields.size(); ++n) {
            auto digit = trimBlanks(fields[n]);
            if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9')
                refuseText(text, "state " + std::to_string(n) + " is not one digit");
            // Any digit 1 to 9 sets the state.
            if (digit[0] != '0')
                bytes[n / 8] = static_cast<std::uint8_t>(bytes[n / 8] | (0x80 >> (n % 8)));
        }
        return bytes;
    }

  private:
    BitFieldShape shape_;
};

} // namespace

std::shared_ptr<const ValueCodec> bitFieldCodec(BitFieldShape shape) {
    return std::make_shared<const BitFieldCodec>(shape);
}

} // namespace platform::lns::codecs
