/*
 * Exposes configuration properties backed by rows of the cps table, owned by a device or a device
 * template. Value reads use the snapshot's row when a read scope is open, and otherwise query cps
 * joined with devices. Writes run inside db.write and re-read the row first, so the codec sees the
 * current type and format. Values and format names exist only for device owners; requireDevice
 * refuses all others. ConfigProperties selects the rows either of a LonMark object, where index 0
 * also takes the device-wide rows, or of one network variable, and numbers them from 1 in id
 * order.
 */
#include "platform/lns/config_property.h"

#include "platform/lns/point_formats.h"
#include "platform/lns/point_values.h"
#include "platform/lns/snapshot_rows.h"

namespace platform::lns {

namespace {

// Appended to the property's type name to form the refusal text.
constexpr const char* kNoValue = ": a device template's configuration property has no value";

// Reads the type, LonMark type, format, size, value and owning device's state. The LEFT JOIN
// matches only rows with owner_kind 0, and COALESCE gives state 0 whenever no device row matches.
detail::PointRow readRow(detail::Store& db, std::int64_t rowId, const std::string& name) {
    auto q =
        db.query("SELECT c.type_name, c.lonmark_type, c.format_name, c.size, c.value, COALESCE(d.state, 0) "
                 "FROM cps c LEFT JOIN devices d ON c.owner_kind = 0 AND d.id = c.owner_id WHERE c.id = ?");
    if (!q.bind(1, rowId).step())
        detail::raise(kErrItemNotFound, "The configuration property \"" + name + "\" no longer exists");
    return detail::propertyRow(q);
}

// Inside a read scope, the snapshot's row of the property; null outside one
// (or for a property that is gone: then readRow raises).
const detail::PointRow* snapshotRow(detail::Store& db, const InterfaceOwner& owner, std::int64_t rowId) {
    auto* rows = db.snapshotRows();
    return rows ? rows->property(db, owner, rowId) : nullptr;
}

// Any owner other than a device raises kErrInvalidValue, with text such as "SCPTlocation: a device
// template's configuration property has no value".
void requireDevice(const InterfaceOwner& owner, const std::string& name) {
    if (owner.kind != InterfaceOwner::Kind::Device)
        detail::raise(kErrInvalidValue, name + kNoValue);
}

} // namespace

ConfigProperty::ConfigProperty(std::shared_ptr<detail::Session> session, InterfaceOwner owner,
                               std::int64_t rowId, std::string typeName)
    : LnsObject(std::move(session)), owner_(owner), rowId_(rowId), typeName_(std::move(typeName)) {}

// Name is the type name kept at construction, not re-read from the row.
std::string ConfigProperty::Name() const {
    if (auto text = session_->enter("ConfigProperty.Name", typeName_))
        return *text;
    return typeName_;
}

std::string ConfigProperty::LonMarkType() const {
    session_->enter("ConfigProperty.LonMarkType", typeName_);
    return readRow(session_->db(), rowId_, typeName_).lonMarkType;
}

std::int32_t ConfigProperty::Size() const {
    session_->enter("ConfigProperty.Size", typeName_);
    return static_cast<std::int32_t>(readRow(session_->db(), rowId_, typeName_).size);
}

// The owner is checked before the snapshot, so a template's property is refused even inside a read
// scope.
std::string ConfigProperty::Value() const {
    if (auto text = session_->enter("ConfigProperty.Value", typeName_))
        return *text;
    requireDevice(owner_, typeName_);
    auto& db = session_->db();
    if (const auto* row = snapshotRow(db, owner_, rowId_))
        return detail::formatValue(*row, typeName_);
    return detail::formatValue(readRow(db, rowId_, typeName_), typeName_);
}

void ConfigProperty::setValue(const ValueArg& value) {
    session_->enterPut("ConfigProperty.Value=", typeName_, value);
    requireDevice(owner_, typeName_);
    auto& db = session_->db();
    db.write([&] {
        // parseValue gets the freshly read row, so the type, format and size are those at write
        // time. If parseValue raises, the UPDATE is skipped.
        const auto bytes = detail::parseValue(readRow(db, rowId_, typeName_), typeName_, value);
        db.query("UPDATE cps SET value = ? WHERE id = ?").bind(1, bytes).bind(2, rowId_).run();
    });
}

std::string ConfigProperty::FormatName() const {
    if (auto text = session_->enter("ConfigProperty.FormatName", typeName_))
        return *text;
    requireDevice(owner_, typeName_);
    auto& db = session_->db();
    if (const auto* row = snapshotRow(db, owner_, rowId_))
        return row->formatName;
    // The point classes ask for the name several times a read: the name
    // alone, not the whole row.
    auto q = db.query("SELECT format_name FROM cps WHERE id = ?");
    if (!q.bind(1, rowId_).step())
        detail::raise(kErrItemNotFound, "The configuration property \"" + typeName_ + "\" no longer exists");
    return q.text(0);
}

void ConfigProperty::setFormatName(const std::string& formatName) {
    session_->enter("ConfigProperty.FormatName=", typeName_);
    requireDevice(owner_, typeName_);
    auto& db = session_->db();
    db.write([&] {
        // Reading the row supplies the type names that codecFor checks the new format name
        // against.
        const auto row = readRow(db, rowId_, typeName_);
        // An unknown name keeps the old one without an error (see
        // NetworkVariable::setFormatName).
        if (!detail::codecFor(formatName, row.typeName, row.lonMarkType))
            return;
        db.query("UPDATE cps SET format_name = ? WHERE id = ?").bind(1, formatName).bind(2, rowId_).run();
    });
}

// rawValue and setRawValue skip session_->enter and the snapshot, and always use the stored row.
codecs::Bytes ConfigProperty::rawValue() const {
    requireDevice(owner_, typeName_);
    return readRow(session_->db(), rowId_, typeName_).value;
}

void ConfigProperty::setRawValue(const codecs::Bytes& bytes) {
    requireDevice(owner_, typeName_);
    auto& db = session_->db();
    db.write([&] {
        // checkRawSize compares the bytes with the stored row's size before they are written.
        detail::checkRawSize(readRow(db, rowId_, typeName_), typeName_, bytes);
        db.query("UPDATE cps SET value = ? WHERE id = ?").bind(1, bytes).bind(2, rowId_).run();
    });
}

// --- ConfigProperties ---

ConfigProperties::ConfigProperties(std::shared_ptr<detail::Session> session, InterfaceOwner owner,
                                   CpScope scope)
    : LnsObject(std::move(session)), owner_(owner), scope_(std::move(scope)) {}

namespace {

// Rows of a scope: a LonMark object's own (index 0 also the device-wide
// ones) or a network variable's.
constexpr const char* kObjectWhere = "owner_kind = ? AND owner_id = ? AND "
                                     "((scope_kind = 1 AND scope_object = ?) OR (scope_kind = 0 AND ? = 0))";
// In a network variable scope, the property's scope_nv must equal the variable's name given as
// parameter 3.
constexpr const char* kVariableWhere = "owner_kind = ? AND owner_id = ? AND scope_kind = 2 AND scope_nv = ?";

// For an object scope, the object index is bound twice, as parameters 3 and 4 of kObjectWhere:
// index 0 also matches scope_kind 0 rows, while any other index matches only its own scope_kind 1
// rows. A variable scope binds its name as parameter 3.
void bindScope(detail::Query& q, const InterfaceOwner& owner, const CpScope& scope) {
    q.bind(1, detail::ownerKind(owner)).bind(2, owner.id);
    if (scope.kind == CpScope::Kind::LonMarkObject)
        q.bind(3, scope.objectIndex).bind(4, scope.objectIndex);
    else
        q.bind(3, scope.variableName);
}

} // namespace

int ConfigProperties::Count() const {
    session_->enter("ConfigProperties.Count", "");
    static const std::string objectSql = std::string("SELECT COUNT(*) FROM cps WHERE ") + kObjectWhere;
    static const std::string variableSql = std::string("SELECT COUNT(*) FROM cps WHERE ") + kVariableWhere;
    // The object or variable SQL is chosen on each call from scope_.kind; both statics are built
    // on the first call.
    auto q = session_->db().query(scope_.kind == CpScope::Kind::LonMarkObject ? objectSql.c_str()
                                                                              : variableSql.c_str());
    bindScope(q, owner_, scope_);
    q.step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<ConfigProperty> ConfigProperties::Item(const std::string& typeName) const {
    session_->enterItem("ConfigProperties.Item", typeName);
    static const std::string objectSql =
        std::string("SELECT id, type_name FROM cps WHERE ") + kObjectWhere + " AND type_name = ? ORDER BY id";
    static const std::string variableSql = std::string("SELECT id, type_name FROM cps WHERE ") +
                                           kVariableWhere + " AND type_name = ? ORDER BY id";
    const bool object = scope_.kind == CpScope::Kind::LonMarkObject;
    auto q = session_->db().query(object ? objectSql.c_str() : variableSql.c_str());
    bindScope(q, owner_, scope_);
    // The type name follows the scope's parameters: position 5 after kObjectWhere's four, position
    // 4 after kVariableWhere's three.
    q.bind(object ? 5 : 4, typeName);
    if (!q.step())
        detail::raiseNotFound("ConfigProperties", "\"" + typeName + "\"");
    return std::make_shared<ConfigProperty>(session_, owner_, q.integer(0), q.text(1));
}

std::shared_ptr<ConfigProperty> ConfigProperties::Item(int position) const {
    session_->enterItem("ConfigProperties.Item", position);
    static const std::string objectSql =
        std::string("SELECT id, type_name FROM cps WHERE ") + kObjectWhere + " ORDER BY id LIMIT 1 OFFSET ?";
    static const std::string variableSql = std::string("SELECT id, type_name FROM cps WHERE ") +
                                           kVariableWhere + " ORDER BY id LIMIT 1 OFFSET ?";
    const bool object = scope_.kind == CpScope::Kind::LonMarkObject;
    auto q = session_->db().query(object ? objectSql.c_str() : variableSql.c_str());
    bindScope(q, owner_, scope_);
    // Here the offset is bound before the position is checked, so position 0 binds -1, but the
    // check refuses it before the query steps.
    q.bind(object ? 5 : 4, position - 1);
    if (position < 1 || !q.step())
        detail::raiseNotFound("ConfigProperties", "at position " + std::to_string(position));
    return std::make_shared<ConfigProperty>(session_, owner_, q.integer(0), q.text(1));
}

} // namespace platform::lns
