#pragma once
// SCPT_time_sec: a time property of the WSHP object (send and receive
// heartbeats, compressor and stage timers, alarm delay) taken as one number
// in whatever unit its value text uses.

#include "points/cp/number_cp.h"

namespace points::cp {

class SCPT_time_sec final : public NumberCp {
  public:
    SCPT_time_sec() : NumberCp("SCPT_time_sec") {}
};

} // namespace points::cp
