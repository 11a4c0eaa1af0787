#pragma once
// SNVT_lev_percent: one level in percent, 0.005 % on the device.

#include "points/nv/word_point.h"

namespace points::nv {

class SNVT_lev_percent : public WordPoint {
  public:
    SNVT_lev_percent();
};

} // namespace points::nv
