/*
 * Builds the point table twice from the one points.def list, expanding WSHP_POINT differently each
 * time: once into constexpr PointInfo rows, and once into access rows that makeAccess makes from
 * each member's getter and setter. Both expansions read the same list, so the access row at a
 * given index describes kPoints at that index, and findPoint always finds each member. Lookups by
 * member name, in findPoint and accessOf, are linear scans over the rows. pointFields reads a
 * point's current values through its access row, and fieldsText joins them into one line.
 */
#include "device/point_table.h"

#include "device/point_access.h"
#include "device/point_fields.h"
#include "device/read_lists.h"
#include "device/vantorx_wshp.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"
#include "points/common/lonmark_object_index.h"

#include <array>
#include <stdexcept>
#include <type_traits>

namespace device {
namespace {

using platform::runtime::checked;

using points::Node;
using points::WSHP;

// The points table: interface order, with where each point lives on the device.
constexpr auto kPoints = std::to_array<PointInfo>({
#define WSHP_POINT(member, Class, kind, deviceName, objIdx, ownerVariable)                                   \
    {#member, PointKind::kind, deviceName, objIdx, ownerVariable},
#include "device/points.def"
#undef WSHP_POINT
});

// One access row from the point property's get and set; the class comes from
// the get, and what the class offers decides which calls the row has. Binding
// makes a configuration property's calls by its kind, so a kind that does not
// fit the class stops the build.
template <auto Get, auto Set, PointKind Kind> detail::PointAccess makeAccess(const PointInfo& info) {
    using Point = typename std::invoke_result_t<decltype(Get), const VANTORXWSHP&>::element_type;
    // A class counts as a configuration property exactly when it has setCpName.
    constexpr bool isProperty = requires(Point & p) {
        p.setCpName(std::string{});
    };
    // binding.cpp picks a point's calls by its table kind, so a Cp kind on a class without
    // setCpName, or the reverse, must stop the build here.
    static_assert(isProperty == (Kind == PointKind::Cp), "the kind of a point does not fit its class");
    detail::PointAccess a;
    a.info = &info;
    // Replaces whatever object the model held for this member with a new, default-constructed one.
    a.create = [](VANTORXWSHP& m) { (m.*Set)(std::make_shared<Point>()); };
    a.setDevice = [](VANTORXWSHP& m, const std::shared_ptr<platform::lns::AppDevice>& d) {
        checked((m.*Get)()).setDevice(d);
    };
    // A call the class lacks stays a null pointer in the row. binding.cpp calls setObjIdx for
    // every property, and setNvName for every variable and owned property, so those classes must
    // offer these calls.
    if constexpr (requires(Point & p) { p.setObjIdx(std::int16_t{}); })
        a.setObjIdx = [](VANTORXWSHP& m, std::int16_t index) { checked((m.*Get)()).setObjIdx(index); };
    if constexpr (requires(Point & p) { p.setNvName(std::string{}); })
        a.setNvName = [](VANTORXWSHP& m, const std::string& name) { checked((m.*Get)()).setNvName(name); };
    if constexpr (isProperty)
        a.setCpName = [](VANTORXWSHP& m, const std::string& name) { checked((m.*Get)()).setCpName(name); };
    // A class with ReadNV reads as a variable; any other class must have ReadCP or this does not
    // compile.
    if constexpr (requires(Point & p) { p.ReadNV(); })
        a.read = [](VANTORXWSHP& m) { checked((m.*Get)()).ReadNV(); };
    else
        a.read = [](VANTORXWSHP& m) { checked((m.*Get)()).ReadCP(); };
    a.changed = [](const VANTORXWSHP& m) { return checked((m.*Get)()).Changed(); };
    a.fields = [](const VANTORXWSHP& m) { return detail::fieldsOf(checked((m.*Get)())); };
    return a;
}

// In the order of kPoints.
std::span<const detail::PointAccess> accessRows() {
    // This is built once, on the first call, and the rows keep pointers into kPoints.
    static const auto rows = std::to_array<detail::PointAccess>({
#define WSHP_POINT(member, Class, kind, deviceName, objIdx, ownerVariable)                                   \
    makeAccess<&VANTORXWSHP::member, &VANTORXWSHP::set##member, PointKind::kind>(*findPoint(#member)),
#include "device/points.def"
#undef WSHP_POINT
    });
    return rows;
}

} // namespace

std::span<const PointInfo> pointTable() {
    return kPoints;
}

// Returns nullptr when no row has this member name.
const PointInfo* findPoint(std::string_view member) {
    for (const auto& point : kPoints)
        if (point.member == member)
            return &point;
    return nullptr;
}

std::span<const std::string_view> readList(std::int16_t range) {
    return detail::readListNames(range);
}

// This throws std::out_of_range through accessOf for a member the model does not have.
std::vector<PointField> pointFields(const VANTORXWSHP& model, std::string_view member) {
    return detail::accessOf(member).fields(model);
}

// Fields are joined as name=text, separated by single spaces, so {State, "1"} and {Value, "100"}
// give "State=1 Value=100". No fields give an empty line.
std::string fieldsText(const std::vector<PointField>& fields) {
    std::string line;
    for (const auto& field : fields) {
        if (!line.empty())
            line += ' ';
        line += field.name + '=' + field.text;
    }
    return line;
}

namespace detail {

std::span<const PointAccess> accessTable() {
    return accessRows();
}

// This scans in table order and throws instead of returning null, so callers can use the row
// directly.
const PointAccess& accessOf(std::string_view member) {
    for (const auto& row : accessRows())
        if (row.info->member == member)
            return row;
    throw std::out_of_range("no point " + std::string(member) + " in the device model");
}

} // namespace detail
} // namespace device
