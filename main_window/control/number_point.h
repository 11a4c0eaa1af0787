#pragma once
// One numeric point of the device model as the input boxes use it: set and
// read its Value, write it, read it back, and ask the unit it presents. Lets
// one table row name any of the property and variable classes it edits.

#include "device/vantorx_wshp.h"
#include "platform/runtime/checked_ref.h"

#include <functional>

namespace main_window {

struct NumberPoint {
    std::function<void(double)> setValue;
    std::function<double()> value;
    std::function<void()> write; // WriteCP or WriteNV
    std::function<void()> read;  // ReadCP or ReadNV
    // True when the point presents Celsius; empty for a point without a unit.
    std::function<bool()> si;
};

// The point the model's getter returns (error 91 when it holds none).
template <auto Getter> NumberPoint numberPoint(device::VANTORXWSHP& model) {
    auto point = (model.*Getter)();
    platform::runtime::checked(point);
    NumberPoint out;
    out.setValue = [point](double v) { point->setValue(v); };
    out.value = [point] { return static_cast<double>(point->Value()); };
    if constexpr (requires { point->WriteCP(); }) {
        out.write = [point] { point->WriteCP(); };
        out.read = [point] { point->ReadCP(); };
    } else {
        out.write = [point] { point->WriteNV(); };
        out.read = [point] { point->ReadNV(); };
    }
    if constexpr (requires { point->SI(); })
        out.si = [point] { return point->SI(); };
    return out;
}

using NumberPointOf = NumberPoint (*)(device::VANTORXWSHP&);

} // namespace main_window
