#pragma once
// Structures of mixed fields, shown as their fields in structure order joined
// by commas with no blanks.

#include "platform/lns/codecs/value_codec.h"

#include <memory>

namespace platform::lns::codecs {

// SNVT_hvac_status (12 bytes): mode name, five outputs in percent (0.005 %
// steps, three decimals), alarm byte: "HVAC_COOL,0.000,0.000,50.000,0.000,0.000,0".
std::shared_ptr<const ValueCodec> hvacStatusCodec();

// SNVT_tod_event (4 bytes): current and next occupancy name, minutes to the
// next state: "OC_OCCUPIED,OC_STANDBY,30".
std::shared_ptr<const ValueCodec> todEventCodec();

} // namespace platform::lns::codecs
