#pragma once
// SNVT_count: one count, 0 to 65535 on the device (run hours, starts,
// brownouts). Value takes a double and keeps it as a whole number.

#include "points/nv/word_point.h"

namespace points::nv {

class SNVT_count : public WordPoint {
  public:
    SNVT_count() : WordPoint(kTable) {}

  private:
    static inline const Table kTable{.className = "SNVT_count",
                                     .readReport = ReadReport::ErrNumber,
                                     .formatLabel = 10,
                                     .valueLabel = 15,
                                     .namesUninitialized = true};
};

} // namespace points::nv
