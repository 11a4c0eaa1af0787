/*
 * Reads and writes one network variable's row in the nvs table, found by owner kind, owner id and
 * name, and lists the rows of one owner. Each public call first passes its name to the session's
 * enter; where enter hands back a text, that text is the result and the store is not read. Value
 * reads use the read scope's snapshot row when there is one, and otherwise query the store. Every
 * write runs inside db.write and reads the row again there, so checks and parsing use the row as
 * it stands at write time. Value calls and raw calls need a device's point.
 */
#include "platform/lns/network_variable.h"

#include "platform/lns/config_property.h"
#include "platform/lns/point_formats.h"
#include "platform/lns/point_values.h"
#include "platform/lns/snapshot_rows.h"

namespace platform::lns {

namespace {

// Appended to the point's name by requireDevice, so a value call on a template's point raises
// kErrInvalidValue naming that point.
constexpr const char* kNoValue = ": a device template's network variable has no value";

// The point's row through sql, whose parameters are owner kind, owner id and
// name; raises when the point is gone.
detail::Query column(detail::Store& db, const InterfaceOwner& owner, const std::string& name,
                     const char* sql) {
    // Returns the query still positioned on the found row, so the caller reads its columns from
    // index 0 in the order its SELECT lists them.
    auto q = db.query(sql);
    // A false step means no row matches, so a point removed after this object was made raises
    // kErrItemNotFound instead of yielding an empty or zero result.
    if (!q.bind(1, detail::ownerKind(owner)).bind(2, owner.id).bind(3, name).step())
        detail::raise(kErrItemNotFound, "The network variable \"" + name + "\" no longer exists");
    return q;
}

// Reads the point's row; state is the device's (0 for a template's point).
detail::PointRow readRow(detail::Store& db, const InterfaceOwner& owner, const std::string& name) {
    // The LEFT JOIN matches devices only for owner kind 0; a template's point finds no device row,
    // and COALESCE turns the null state into 0.
    auto q = column(db, owner, name,
                    "SELECT n.type, n.format_name, n.size, n.value, COALESCE(d.state, 0) FROM nvs n "
                    "LEFT JOIN devices d ON n.owner_kind = 0 AND d.id = n.owner_id "
                    "WHERE n.owner_kind = ? AND n.owner_id = ? AND n.name = ?");
    return detail::variableRow(q);
}

// Inside a read scope, the snapshot's row of the point; null outside one (or
// for a point that is gone: then readRow raises).
const detail::PointRow* snapshotRow(detail::Store& db, const InterfaceOwner& owner, const std::string& name) {
    // snapshotRows gives null outside a read scope, and then the caller falls back to readRow.
    auto* rows = db.snapshotRows();
    return rows ? rows->variable(db, owner, name) : nullptr;
}

// Stores bytes of the point's size through sql, whose parameters are the
// bytes, the device id and the name.
void putRaw(detail::Store& db, const InterfaceOwner& owner, const std::string& name,
            const codecs::Bytes& bytes, const char* sql) {
    // The size check and the UPDATE share one write, so the size checked is the size of the row
    // that gets written; a wrong size raises before the UPDATE runs.
    db.write([&] {
        detail::checkRawSize(readRow(db, owner, name), name, bytes);
        db.query(sql).bind(1, bytes).bind(2, owner.id).bind(3, name).run();
    });
}

// Only device points hold values; any other owner kind raises here, before the store is touched.
void requireDevice(const InterfaceOwner& owner, const std::string& name) {
    if (owner.kind != InterfaceOwner::Kind::Device)
        detail::raise(kErrInvalidValue, name + kNoValue);
}

} // namespace

NetworkVariable::NetworkVariable(std::shared_ptr<detail::Session> session, InterfaceOwner owner,
                                 std::string name)
    : LnsObject(std::move(session)), owner_(owner), name_(std::move(name)) {}

std::string NetworkVariable::Name() const {
    // An optional text from enter replaces the stored name; otherwise the name this object was
    // made with is returned, without reading the store.
    if (auto text = session_->enter("NetworkVariable.Name", name_))
        return *text;
    return name_;
}

std::int32_t NetworkVariable::Index() const {
    // enter's result is not used here: integer results always come from the store.
    session_->enter("NetworkVariable.Index", name_);
    return static_cast<std::int32_t>(
        column(session_->db(), owner_, name_,
               "SELECT idx FROM nvs WHERE owner_kind = ? AND owner_id = ? AND name = ?")
            .integer(0));
}

bool NetworkVariable::IsOutput() const {
    session_->enter("NetworkVariable.IsOutput", name_);
    return column(session_->db(), owner_, name_,
                  "SELECT output FROM nvs WHERE owner_kind = ? AND owner_id = ? AND name = ?")
               .integer(0) != 0;
}

std::string NetworkVariable::TypeName() const {
    if (auto text = session_->enter("NetworkVariable.TypeName", name_))
        return *text;
    return column(session_->db(), owner_, name_,
                  "SELECT type FROM nvs WHERE owner_kind = ? AND owner_id = ? AND name = ?")
        .text(0);
}

std::int32_t NetworkVariable::Size() const {
    session_->enter("NetworkVariable.Size", name_);
    return static_cast<std::int32_t>(
        column(session_->db(), owner_, name_,
               "SELECT size FROM nvs WHERE owner_kind = ? AND owner_id = ? AND name = ?")
            .integer(0));
}

std::string NetworkVariable::SelfDocumentation() const {
    if (auto text = session_->enter("NetworkVariable.SelfDocumentation", name_))
        return *text;
    return column(session_->db(), owner_, name_,
                  "SELECT self_doc FROM nvs WHERE owner_kind = ? AND owner_id = ? AND name = ?")
        .text(0);
}

std::string NetworkVariable::Value() const {
    if (auto text = session_->enter("NetworkVariable.Value", name_))
        return *text;
    // Checked before any read, so a template's point raises even though its row exists.
    requireDevice(owner_, name_);
    auto& db = session_->db();
    // Inside a read scope the snapshot already holds the row, so no query runs.
    if (const auto* row = snapshotRow(db, owner_, name_))
        return detail::formatValue(*row, name_);
    return detail::formatValue(readRow(db, owner_, name_), name_);
}

void NetworkVariable::setValue(const ValueArg& value) {
    // enterPut also receives the value being written, unlike the plain enter calls.
    session_->enterPut("NetworkVariable.Value=", name_, value);
    requireDevice(owner_, name_);
    auto& db = session_->db();
    // parseValue runs inside the write, so it uses the format and size current at write time; when
    // it raises, the UPDATE is never reached and the stored value stays as it was.
    db.write([&] {
        const auto bytes = detail::parseValue(readRow(db, owner_, name_), name_, value);
        db.query("UPDATE nvs SET value = ? WHERE owner_kind = 0 AND owner_id = ? AND name = ?")
            .bind(1, bytes)
            .bind(2, owner_.id)
            .bind(3, name_)
            .run();
    });
}

std::string NetworkVariable::FormatName() const {
    if (auto text = session_->enter("NetworkVariable.FormatName", name_))
        return *text;
    requireDevice(owner_, name_);
    auto& db = session_->db();
    // The snapshot row carries the format name, so inside a read scope no query runs.
    if (const auto* row = snapshotRow(db, owner_, name_))
        return row->formatName;
    // The point classes ask for the name several times a read: the name
    // alone, not the whole row.
    return column(db, owner_, name_,
                  "SELECT format_name FROM nvs WHERE owner_kind = ? AND owner_id = ? AND name = ?")
        .text(0);
}

void NetworkVariable::setFormatName(const std::string& formatName) {
    // The setter ignores enter's result; only getters can be answered by it.
    session_->enter("NetworkVariable.FormatName=", name_);
    requireDevice(owner_, name_);
    auto& db = session_->db();
    db.write([&] {
        // The row is read for its type name, which decides whether a codec serves the new format.
        const auto row = readRow(db, owner_, name_);
        // An unknown name keeps the old one without an error: the program
        // reads the name back and handles a switch that did not take.
        if (!detail::codecFor(formatName, row.typeName))
            return;
        db.query("UPDATE nvs SET format_name = ? WHERE owner_kind = 0 AND owner_id = ? AND name = ?")
            .bind(1, formatName)
            .bind(2, owner_.id)
            .bind(3, name_)
            .run();
    });
}

std::shared_ptr<lns::ConfigProperties> NetworkVariable::ConfigProperties() {
    session_->enter("NetworkVariable.ConfigProperties", name_);
    // The row is looked up only so that a removed point raises here; the selected value is thrown
    // away.
    column(session_->db(), owner_, name_,
           "SELECT 1 FROM nvs WHERE owner_kind = ? AND owner_id = ? AND name = ?");
    // The scope narrows the collection to properties of this one variable on the same owner.
    CpScope scope;
    scope.kind = CpScope::Kind::NetworkVariable;
    scope.variableName = name_;
    return std::make_shared<lns::ConfigProperties>(session_, owner_, scope);
}

// Reads the store directly, with no enter call and no snapshot, and gives back the bytes as
// stored.
codecs::Bytes NetworkVariable::rawValue() const {
    requireDevice(owner_, name_);
    return readRow(session_->db(), owner_, name_).value;
}

void NetworkVariable::setRawValue(const codecs::Bytes& bytes) {
    requireDevice(owner_, name_);
    putRaw(session_->db(), owner_, name_, bytes,
           "UPDATE nvs SET value = ? WHERE owner_kind = 0 AND owner_id = ? AND name = ?");
}

// Same size check and write path as setRawValue, but it fills default_value and leaves value as it
// is.
void NetworkVariable::setDefaultRawValue(const codecs::Bytes& bytes) {
    requireDevice(owner_, name_);
    putRaw(session_->db(), owner_, name_, bytes,
           "UPDATE nvs SET default_value = ? WHERE owner_kind = 0 AND owner_id = ? AND name = ?");
}

// --- NetworkVariables ---

NetworkVariables::NetworkVariables(std::shared_ptr<detail::Session> session, InterfaceOwner owner)
    : LnsObject(std::move(session)), owner_(owner) {}

int NetworkVariables::Count() const {
    session_->enter("NetworkVariables.Count", "");
    auto q = session_->db().query("SELECT COUNT(*) FROM nvs WHERE owner_kind = ? AND owner_id = ?");
    // COUNT always yields one row, so the step result is not checked; an owner with no rows gives
    // 0.
    q.bind(1, detail::ownerKind(owner_)).bind(2, owner_.id).step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<NetworkVariable> NetworkVariables::Item(const std::string& name) const {
    session_->enterItem("NetworkVariables.Item", name);
    auto q = session_->db().query("SELECT name FROM nvs WHERE owner_kind = ? AND owner_id = ? AND name = ?");
    if (!q.bind(1, detail::ownerKind(owner_)).bind(2, owner_.id).bind(3, name).step())
        detail::raiseNotFound("NetworkVariables", "\"" + name + "\"");
    // The object takes the name as stored in the matched row.
    return std::make_shared<NetworkVariable>(session_, owner_, q.text(0));
}

std::shared_ptr<NetworkVariable> NetworkVariables::Item(int position) const {
    session_->enterItem("NetworkVariables.Item", position);
    auto q = session_->db().query(
        "SELECT name FROM nvs WHERE owner_kind = ? AND owner_id = ? ORDER BY idx LIMIT 1 OFFSET ?");
    // A position below 1 short-circuits before any binding; otherwise position 3 binds OFFSET 2
    // and gives the third row by idx, and a position past Count makes step fail and raise.
    if (position < 1 || !q.bind(1, detail::ownerKind(owner_)).bind(2, owner_.id).bind(3, position - 1).step())
        detail::raiseNotFound("NetworkVariables", "at position " + std::to_string(position));
    return std::make_shared<NetworkVariable>(session_, owner_, q.text(0));
}

} // namespace platform::lns
