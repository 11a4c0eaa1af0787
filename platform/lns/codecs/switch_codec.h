#pragma once
// SNVT_switch: level byte in 0.5 % steps and a signed state byte, shown as
// "<level with one decimal> <state>" ("100.0 1", "0.0 -1").

#include "platform/lns/codecs/value_codec.h"

#include <memory>

namespace platform::lns::codecs {

std::shared_ptr<const ValueCodec> switchCodec();

} // namespace platform::lns::codecs
