#pragma once
// SNVT_time_sec: an elapsed time in seconds, a tenth of a second on the device.

#include "points/nv/word_point.h"

namespace points::nv {

class SNVT_time_sec : public WordPoint {
  public:
    SNVT_time_sec() : WordPoint(kTable) {}

  private:
    static inline const Table kTable{.className = "SNVT_time_sec",
                                     .whole = false,
                                     .fromRaw = [](std::int32_t tenths) { return tenths / 10.0; },
                                     .toRaw = [](double seconds) { return seconds * 10; }};
};

} // namespace points::nv
