#pragma once
// SNVT_time_min: an elapsed time in whole minutes.

#include "points/nv/word_point.h"

namespace points::nv {

class SNVT_time_min : public WordPoint {
  public:
    SNVT_time_min() : WordPoint(kTable) {}

  private:
    static inline const Table kTable{.className = "SNVT_time_min"};
};

} // namespace points::nv
