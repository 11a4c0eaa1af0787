#include "platform/lns/snapshot_rows.h"

namespace platform::lns::detail {

namespace {

// The same columns as the single-point reads of network_variable.cpp and
// config_property.cpp, for every point of one owner.
constexpr const char* kVariablesSql =
    "SELECT n.name, n.type, n.format_name, n.size, n.value, COALESCE(d.state, 0) FROM nvs n "
    "LEFT JOIN devices d ON n.owner_kind = 0 AND d.id = n.owner_id WHERE n.owner_kind = ? AND n.owner_id = ?";
constexpr const char* kPropertiesSql =
    "SELECT c.id, c.type_name, c.lonmark_type, c.format_name, c.size, c.value, COALESCE(d.state, 0) FROM cps "
    "c "
    "LEFT JOIN devices d ON c.owner_kind = 0 AND d.id = c.owner_id WHERE c.owner_kind = ? AND c.owner_id = ?";

} // namespace

const PointRow* SnapshotRows::variable(Store& db, const InterfaceOwner& owner, const std::string& name) {
    auto& rows = rowsOf(owner);
    if (!rows.variablesRead) {
        auto q = db.query(kVariablesSql);
        q.bind(1, ownerKind(owner)).bind(2, owner.id);
        while (q.step())
            rows.variables.emplace(q.text(0), variableRow(q, 1));
        rows.variablesRead = true;
    }
    // A handle carries the name as the database spells it; names match
    // without case all the same.
    if (auto it = rows.variables.find(name); it != rows.variables.end())
        return &it->second;
    const auto wanted = lowerCase(name);
    for (const auto& [stored, row] : rows.variables)
        if (lowerCase(stored) == wanted)
            return &row;
    return nullptr;
}

const PointRow* SnapshotRows::property(Store& db, const InterfaceOwner& owner, std::int64_t rowId) {
    auto& rows = rowsOf(owner);
    if (!rows.propertiesRead) {
        auto q = db.query(kPropertiesSql);
        q.bind(1, ownerKind(owner)).bind(2, owner.id);
        while (q.step())
            rows.properties.emplace(q.integer(0), propertyRow(q, 1));
        rows.propertiesRead = true;
    }
    auto it = rows.properties.find(rowId);
    return it == rows.properties.end() ? nullptr : &it->second;
}

} // namespace platform::lns::detail
