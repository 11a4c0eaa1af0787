#pragma once
// SNVT_time_sec: an elapsed time in seconds, a tenth of a second on the device.

#include "points/nv/word_point.h"

namespace points::nv {

class SNVT_time_sec : public WordPoint {
  public:
    SNVT_time_sec();
};

} // namespace points::nv
