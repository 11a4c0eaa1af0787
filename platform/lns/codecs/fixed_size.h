#pragma once
// Codecs of fixed-size types check the point's size before touching a byte,
// so a point declared with another size fails cleanly instead of reading past
// its data.

#include "platform/lns/codecs/value_codec.h"

#include <cstddef>

namespace platform::lns::codecs {

// Throws PlatformError kErrValueText when raw does not hold exactly size bytes.
void requireSize(const Bytes& raw, std::size_t size);

} // namespace platform::lns::codecs
