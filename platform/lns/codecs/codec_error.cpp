/*
 * Builds the one message every refused value text carries and throws it as PlatformError
 * kErrValueText from kCodecSource.
 */
#include "platform/lns/codecs/codec_error.h"

#include "platform/lns/codecs/value_codec.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_error.h"

namespace platform::lns::codecs {

void refuseText(std::string_view text, std::string_view why) {
    std::string description = "Value text " + runtime::quoteOutsideText(text);
    description.append(" refused: ");
    description.append(why);
    throw runtime::PlatformError(kErrValueText, kCodecSource, description);
}

} // namespace platform::lns::codecs
