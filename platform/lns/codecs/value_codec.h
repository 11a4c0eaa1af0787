#pragma once
// A value codec turns a point's raw bytes into the value text of one format
// name and back. The object server keeps values as raw bytes; Value get and
// put go through the codec of the point's current format name. Raw text
// ("RAW", "Raw", "") is handled by the codec the registry returns for those
// names too.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::lns::codecs {

using Bytes = std::vector<std::uint8_t>;

// A value text that does not fit the point's format or type is refused with
// this number (an LNS-style negative error, so callers log it as an LNS error)
// and a description that names the text.
inline constexpr std::int32_t kErrValueText = -2147203313; // 0x8004470F
inline constexpr const char* kCodecSource = "LNS Object Server";

class ValueCodec {
  public:
    virtual ~ValueCodec() = default;

    // The value text of raw (raw.size() is the point's size).
    virtual std::string format(const Bytes& raw) const = 0;

    // The bytes for a value text; current holds the point's present bytes
    // (its size is the point's size). Throws platform::runtime::PlatformError
    // when the text does not fit the format; nothing is changed then.
    virtual Bytes parse(const std::string& text, const Bytes& current) const = 0;
};

} // namespace platform::lns::codecs
