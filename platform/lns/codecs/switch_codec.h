#pragma once
// SNVT_switch: level byte in 0.5 % steps and a signed state byte, shown as
// "<level with one decimal> <state>" ("100.0 1", "0.0 -1"). A text must give
// a level of 0 to 100 % and a state of -1, 0 or 1 (or 255, the null as raw
// text shows it).

#include "platform/lns/codecs/value_codec.h"

#include <memory>

namespace platform::lns::codecs {

std::shared_ptr<const ValueCodec> switchCodec();

} // namespace platform::lns::codecs
