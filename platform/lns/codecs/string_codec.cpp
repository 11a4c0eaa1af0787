/*
 * Implements the fixed-size ASCII string codec. format shows the bytes before the first NUL. parse
 * checks the text's length and printability, then writes it into a zero-filled buffer of the
 * point's size.
 */
#include "platform/lns/codecs/string_codec.h"

#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/fixed_size.h"

#include <algorithm>

namespace platform::lns::codecs {

namespace {

class StringCodec final : public ValueCodec {
  public:
    StringCodec(std::size_t size, std::size_t maxLength) : size_(size), maxLength_(maxLength) {}

    std::string format(const Bytes& raw) const override {
        requireSize(raw, size_);
        // With no NUL, find returns end and every byte is shown, so a 31-byte value without a
        // terminator gives 31 characters.
        auto end = std::find(raw.begin(), raw.end(), 0);
        return std::string(raw.begin(), end);
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        requireSize(current, size_);
        if (text.size() > maxLength_)
            refuseText(text, "longer than " + std::to_string(maxLength_) + " characters");
        for (char c : text)
            if (c < 0x20 || c > 0x7E)
                refuseText(text, "not printable ASCII");
        // The zero fill supplies the NUL padding after the text: "abc" in 31 bytes is 'a', 'b',
        // 'c' followed by 28 zeros.
        Bytes bytes(size_, 0);
        std::copy(text.begin(), text.end(), bytes.begin());
        return bytes;
    }

  private:
    std::size_t size_;
    std::size_t maxLength_;
};

} // namespace

std::shared_ptr<const ValueCodec> stringCodec(std::size_t size, std::size_t maxLength) {
    return std::make_shared<const StringCodec>(size, maxLength);
}

} // namespace platform::lns::codecs
