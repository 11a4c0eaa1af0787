#pragma once
// Fixed-size ASCII strings (SNVT_str_asc, SCPTlocation): the characters before
// the first NUL, verbatim, no quotes. A text of printable ASCII up to
// maxLength characters is stored followed by NULs.

#include "platform/lns/codecs/value_codec.h"

#include <cstddef>
#include <memory>

namespace platform::lns::codecs {

// SNVT_str_asc and SCPTlocation keep room for their terminator: 30
// characters of 31 bytes. A stored value without one shows all its bytes.
std::shared_ptr<const ValueCodec> stringCodec(std::size_t size, std::size_t maxLength);

} // namespace platform::lns::codecs
