#pragma once
// The read lists of ReadDevice: one per main-window tab and the all-points
// list, with the line label each read reports an error under. Internal to the
// device model.

#include "device/point_access.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace device::detail {

struct ReadStep {
    const PointAccess* point;
    std::int16_t label;
};

// A read mode outside 0 to 4: the all-points list.
constexpr std::int16_t kReadAll = 99;

// The member names of the list of that read mode.
std::span<const std::string_view> readListNames(std::int16_t range);
// The same list resolved to the access rows, with the labels.
std::span<const ReadStep> readSteps(std::int16_t range);

} // namespace device::detail
