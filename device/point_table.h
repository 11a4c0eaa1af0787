#pragma once
// The model's 77 points as data: where each lives on the device, the order
// binding takes them in, which points each read mode reads, and the value
// fields a point object holds. For the director, tests and benchmarks; the
// model uses the same tables.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace device {

class VANTORXWSHP;

enum class PointKind { NvOut, NvIn, Cp };

struct PointInfo {
    std::string_view member; // the point property, "nviSetPoint"
    PointKind kind;
    // A network variable's name on the device ("nviSetpoint"); a
    // configuration property's type name ("SCPTsetPnts").
    std::string_view deviceName;
    // Configuration property: the LonMark object index (eOBJ) it is bound on.
    std::int16_t objIdx;
    // Configuration property of a network variable rather than of the object
    // alone: the variable's name ("nviOccManCmd").
    std::string_view ownerVariable;
};

// The 77 points in the order of the model's interface (device/points.def).
std::span<const PointInfo> pointTable();
// The point of that member name (exact case), or nullptr.
const PointInfo* findPoint(std::string_view member);

// The members in the order in which binding to a device takes them.
std::vector<std::string_view> bindingOrder();

// The members that ReadDevice(range) reads, in read order: the tab's list for
// 0 to 4, all 77 points for any other value.
std::span<const std::string_view> readList(std::int16_t range);

// One value field of a point object as the model holds it ("Value",
// "State", "occupied_cool", "Bits" ...). Numbers carry both forms.
struct PointField {
    std::string name;
    std::string text;
    double number = 0;
    bool numeric = false;
};

// The fields of the model's point object of that member, in the class's
// interface order. Error 91 when the point property is empty; an unknown
// member raises std::out_of_range.
std::vector<PointField> pointFields(const VANTORXWSHP& model, std::string_view member);

// "Value=72.3 State=1": the fields in one line.
std::string fieldsText(const std::vector<PointField>& fields);

} // namespace device
