#pragma once
// SNVT_count: one count, 0 to 65535 on the device (run hours, starts,
// brownouts). Value takes a double and keeps it as a whole number.

#include "points/nv/word_point.h"

namespace points::nv {

class SNVT_count : public WordPoint {
  public:
    SNVT_count();
};

} // namespace points::nv
