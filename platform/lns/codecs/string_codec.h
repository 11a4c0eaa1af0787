#pragma once
// Fixed-size ASCII strings (SNVT_str_asc, SCPTlocation): the characters before
// the first NUL, verbatim, no quotes. A text of printable ASCII up to
// maxLength characters is stored followed by NULs.

#include "platform/lns/codecs/value_codec.h"

#include <cstddef>
#include <memory>

namespace platform::lns::codecs {

// SNVT_str_asc keeps room for its terminator (30 of 31 bytes); SCPTlocation
// takes the 31 characters its point class writes and then has none.
std::shared_ptr<const ValueCodec> stringCodec(std::size_t size, std::size_t maxLength);

} // namespace platform::lns::codecs
