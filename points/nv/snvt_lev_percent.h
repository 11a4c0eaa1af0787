/*
 * SNVT_lev_percent hands WordPoint its table for a signed, fractional level under two format
 * names, scaled at 0.005 % per step.
 */
#pragma once
// SNVT_lev_percent: one level in percent, 0.005 % on the device.

#include "points/nv/word_point.h"

namespace points::nv {

class SNVT_lev_percent : public WordPoint {
  public:
    SNVT_lev_percent() : WordPoint(kTable) {}

  private:
    // toRaw (times 200) undoes fromRaw (times 0.005): 2500 steps read as 12.5 %, and 12.5 % writes
    // as 2500.
    static inline const Table kTable{
        .className = "SNVT_lev_percent",
        .formattedNames = {"SNVT_lev_percent", "#0000000000000000[0].SNVT_lev_percent"},
        .readReport = ReadReport::ErrorLine,
        .whole = false,
        .kind = WordKind::Signed,
        .fromRaw = [](std::int32_t steps) { return steps * 0.005; },
        .toRaw = [](double percent) { return percent * 200; },
        .strToNvPrefix = "SNVT_temp",
        .writeLabel = 10,
        .forceLabel = 30,
        .rawLabel = 40,
        .tracedWrite = true,
    };
};

} // namespace points::nv
