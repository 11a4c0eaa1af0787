#pragma once
// The format names a SNVT_temp_p variable is read and written under, in the
// two groups both temperature classes handle apart. The scoped "#SI" and "#US"
// names are where the unit switch takes the scoped "#US_diff" name; they read
// as their unscoped counterparts.

#include <algorithm>
#include <array>
#include <string_view>

namespace points::nv {

inline constexpr std::array<std::string_view, 4> kTempPGroup1 = {"SNVT_temp_p#US_diff", "SNVT_temp_p#SI",
                                                                 "#0000000000000000[0].SNVT_temp_p#US_diff",
                                                                 "#0000000000000000[0].SNVT_temp_p#SI"};
inline constexpr std::array<std::string_view, 3> kTempPGroup2 = {"SNVT_temp_p#US", "SNVT_temp_p",
                                                                 "#0000000000000000[0].SNVT_temp_p#US"};

inline bool inTempPGroup1(std::string_view name) {
    return std::ranges::find(kTempPGroup1, name) != kTempPGroup1.end();
}
inline bool inTempPGroup2(std::string_view name) {
    return std::ranges::find(kTempPGroup2, name) != kTempPGroup2.end();
}

} // namespace points::nv
