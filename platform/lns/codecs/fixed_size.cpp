/*
 * The size check that fixed-size codecs run first: on the raw bytes when formatting, and on the
 * current bytes when parsing.
 */
#include "platform/lns/codecs/fixed_size.h"

#include "platform/runtime/platform_error.h"

#include <string>

namespace platform::lns::codecs {

void requireSize(const Bytes& raw, std::size_t size) {
    if (raw.size() != size)
        throw runtime::PlatformError(kErrValueText, kCodecSource,
                                     "The format expects " + std::to_string(size) +
                                         " data bytes, the point has " + std::to_string(raw.size()));
}

} // namespace platform::lns::codecs
