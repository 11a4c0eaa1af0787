#pragma once
// How the model reaches each of its points without knowing its class: one
// row per point with the calls that binding, reading and the change flag
// make. Internal to the device model.

#include "device/point_table.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lns {
class AppDevice;
}

namespace device::detail {

struct PointAccess {
    const PointInfo* info = nullptr;
    // Puts a new, unbound object of the point's class into the model.
    void (*create)(VANTORXWSHP& model) = nullptr;
    void (*setDevice)(VANTORXWSHP& model, const std::shared_ptr<platform::lns::AppDevice>& device) = nullptr;
    // Configuration properties only.
    void (*setObjIdx)(VANTORXWSHP& model, std::int16_t index) = nullptr;
    // Network variables, and the property that belongs to one.
    void (*setNvName)(VANTORXWSHP& model, const std::string& name) = nullptr;
    // Configuration properties only.
    void (*setCpName)(VANTORXWSHP& model, const std::string& name) = nullptr;
    // ReadNV or ReadCP.
    void (*read)(VANTORXWSHP& model) = nullptr;
    bool (*changed)(const VANTORXWSHP& model) = nullptr;
    std::vector<PointField> (*fields)(const VANTORXWSHP& model) = nullptr;
};

// In the order of pointTable().
std::span<const PointAccess> accessTable();
// std::out_of_range for a member the model does not have.
const PointAccess& accessOf(std::string_view member);

} // namespace device::detail
