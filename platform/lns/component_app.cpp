/*
 * Exposes component applications as objects backed by rows of the component_apps table. A
 * ComponentApp holds only its row id and name, and each call re-reads or updates a single column
 * through appRow or update; kErrItemNotFound is raised once the row is gone. ComponentApps filters
 * rows by owner kind, owner id and object index, numbers them from 1 in id order, and adds or
 * removes rows inside db.write. Every public method first calls session_->enter; text getters
 * return the text that call yields, when it yields one, instead of reading the table.
 */
#include "platform/lns/component_app.h"

#include "platform/lns/session.h"

namespace platform::lns {

namespace {

// owner_kind stores the enum's ordinal: Server 0, System 1, Template 2, TemplateObject 3,
// DeviceObject 4.
int ownerKind(AppListOwner::Kind kind) {
    return static_cast<int>(kind);
}

// Runs a one-row select keyed by the row id and returns the query positioned on that row, so
// callers read column 0. No row means the application was deleted.
detail::Query appRow(const detail::Session& session, std::int64_t rowId, const std::string& name,
                     const char* sql) {
    auto q = session.db().query(sql);
    if (!q.bind(1, rowId).step())
        detail::raise(kErrItemNotFound, "The component application \"" + name + "\" no longer exists");
    return q;
}

// Binds the new value as parameter 1 through bindValue and the row id as parameter 2, so each
// UPDATE must name the value first. Zero changed rows means the row is gone, and the error is
// raised inside the write callback.
void update(const detail::Session& session, std::int64_t rowId, const std::string& name, const char* sql,
            const std::function<void(detail::Query&)>& bindValue) {
    auto& db = session.db();
    db.write([&] {
        auto q = db.query(sql);
        bindValue(q);
        q.bind(2, rowId).run();
        if (db.changes() == 0)
            detail::raise(kErrItemNotFound, "The component application \"" + name + "\" no longer exists");
    });
}

} // namespace

ComponentApp::ComponentApp(std::shared_ptr<detail::Session> session, std::int64_t rowId, std::string name)
    : LnsObject(std::move(session)), rowId_(rowId), name_(std::move(name)) {}

// The name is kept from construction and never re-read, so it stays the same even after the row is
// deleted.
std::string ComponentApp::Name() const {
    if (auto text = session_->enter("ComponentApp.Name", name_))
        return *text;
    return name_;
}

std::string ComponentApp::ProgId() const {
    if (auto text = session_->enter("ComponentApp.ProgId", name_))
        return *text;
    return appRow(*session_, rowId_, name_, "SELECT prog_id FROM component_apps WHERE id = ?").text(0);
}

std::int16_t ComponentApp::ObjectType() const {
    // Numeric getters ignore enter's result and always read the row.
    session_->enter("ComponentApp.ObjectType", name_);
    return static_cast<std::int16_t>(
        appRow(*session_, rowId_, name_, "SELECT object_type FROM component_apps WHERE id = ?").integer(0));
}

std::int32_t ComponentApp::CommandId() const {
    session_->enter("ComponentApp.CommandId", name_);
    return static_cast<std::int32_t>(
        appRow(*session_, rowId_, name_, "SELECT command_id FROM component_apps WHERE id = ?").integer(0));
}

// Setters read no row first; update detects a missing row through its change count.
void ComponentApp::setCommandId(std::int32_t commandId) {
    session_->enter("ComponentApp.CommandId=", name_);
    update(*session_, rowId_, name_, "UPDATE component_apps SET command_id = ? WHERE id = ?",
           [&](detail::Query& q) { q.bind(1, static_cast<std::int64_t>(commandId)); });
}

std::string ComponentApp::Description() const {
    if (auto text = session_->enter("ComponentApp.Description", name_))
        return *text;
    return appRow(*session_, rowId_, name_, "SELECT description FROM component_apps WHERE id = ?").text(0);
}

void ComponentApp::setDescription(const std::string& text) {
    session_->enter("ComponentApp.Description=", name_);
    update(*session_, rowId_, name_, "UPDATE component_apps SET description = ? WHERE id = ?",
           [&](detail::Query& q) { q.bind(1, text); });
}

std::string ComponentApp::Version() const {
    if (auto text = session_->enter("ComponentApp.Version", name_))
        return *text;
    return appRow(*session_, rowId_, name_, "SELECT version FROM component_apps WHERE id = ?").text(0);
}

void ComponentApp::setVersion(const std::string& text) {
    session_->enter("ComponentApp.Version=", name_);
    update(*session_, rowId_, name_, "UPDATE component_apps SET version = ? WHERE id = ?",
           [&](detail::Query& q) { q.bind(1, text); });
}

std::string ComponentApp::ManufacturerID() const {
    if (auto text = session_->enter("ComponentApp.ManufacturerID", name_))
        return *text;
    return appRow(*session_, rowId_, name_, "SELECT manufacturer_id FROM component_apps WHERE id = ?")
        .text(0);
}

void ComponentApp::setManufacturerID(const std::string& text) {
    session_->enter("ComponentApp.ManufacturerID=", name_);
    update(*session_, rowId_, name_, "UPDATE component_apps SET manufacturer_id = ? WHERE id = ?",
           [&](detail::Query& q) { q.bind(1, text); });
}

// Any nonzero stored value reads as true; setDefaultAction stores 1 or 0.
bool ComponentApp::DefaultAction() const {
    session_->enter("ComponentApp.DefaultAction", name_);
    return appRow(*session_, rowId_, name_, "SELECT default_action FROM component_apps WHERE id = ?")
               .integer(0) != 0;
}

void ComponentApp::setDefaultAction(bool value) {
    session_->enter("ComponentApp.DefaultAction=", name_);
    update(*session_, rowId_, name_, "UPDATE component_apps SET default_action = ? WHERE id = ?",
           [&](detail::Query& q) { q.bind(1, value ? 1 : 0); });
}

// --- ComponentApps ---

ComponentApps::ComponentApps(std::shared_ptr<detail::Session> session, AppListOwner owner)
    : LnsObject(std::move(session)), owner_(owner) {}

namespace {

// Three placeholders shared by every list query: bindOwner fills parameters 1 to 3, so each
// query's own parameters start at 4.
constexpr const char* kOwnerWhere = "owner_kind = ? AND owner_id = ? AND object_index = ?";

void bindOwner(detail::Query& q, const AppListOwner& owner) {
    q.bind(1, ownerKind(owner.kind)).bind(2, owner.id).bind(3, owner.objectIndex);
}

} // namespace

int ComponentApps::Count() const {
    session_->enter("ComponentApps.Count", "");
    // Function-local statics build each SQL string once per process.
    static const std::string sql = std::string("SELECT COUNT(*) FROM component_apps WHERE ") + kOwnerWhere;
    auto q = session_->db().query(sql.c_str());
    bindOwner(q, owner_);
    q.step();
    return static_cast<int>(q.integer(0));
}

// ORDER BY id makes a name that occurs more than once resolve to its lowest-id row.
std::shared_ptr<ComponentApp> ComponentApps::Item(const std::string& name) const {
    session_->enterItem("ComponentApps.Item", name);
    static const std::string sql =
        std::string("SELECT id, name FROM component_apps WHERE ") + kOwnerWhere + " AND name = ? ORDER BY id";
    auto q = session_->db().query(sql.c_str());
    bindOwner(q, owner_);
    if (!q.bind(4, name).step())
        detail::raiseNotFound("ComponentApps", "\"" + name + "\"");
    return std::make_shared<ComponentApp>(session_, q.integer(0), q.text(1));
}

// Positions are 1-based: position 1 binds OFFSET 0. Zero or a negative position is refused before
// anything is bound or stepped.
std::shared_ptr<ComponentApp> ComponentApps::Item(int position) const {
    session_->enterItem("ComponentApps.Item", position);
    static const std::string sql = std::string("SELECT id, name FROM component_apps WHERE ") + kOwnerWhere +
                                   " ORDER BY id LIMIT 1 OFFSET ?";
    auto q = session_->db().query(sql.c_str());
    bindOwner(q, owner_);
    if (position < 1 || !q.bind(4, position - 1).step())
        detail::raiseNotFound("ComponentApps", "at position " + std::to_string(position));
    return std::make_shared<ComponentApp>(session_, q.integer(0), q.text(1));
}

// An empty name, or a name already in this owner's list, raises kErrInvalidValue. The existence
// check and the insert run in one db.write callback, and the id from lastInsertId becomes the
// returned object's row id.
std::shared_ptr<ComponentApp> ComponentApps::Add(const std::string& name, const std::string& progId,
                                                 std::int16_t objectType) {
    session_->enter("ComponentApps.Add", name);
    if (name.empty())
        detail::raise(kErrInvalidValue, "A component application needs a name");
    auto& db = session_->db();
    static const std::string existsSql =
        std::string("SELECT 1 FROM component_apps WHERE ") + kOwnerWhere + " AND name = ?";
    const auto id = db.write([&] {
        {
            auto exists = db.query(existsSql.c_str());
            bindOwner(exists, owner_);
            if (exists.bind(4, name).step())
                detail::raise(kErrInvalidValue,
                              "A component application named \"" + name + "\" exists already");
        }
        // Command id, description, version, manufacturer id and default action are not given here,
        // so they keep the table's defaults.
        db.query("INSERT INTO component_apps(owner_kind, owner_id, object_index, name, prog_id, object_type) "
                 "VALUES(?, ?, ?, ?, ?, ?)")
            .bind(1, ownerKind(owner_.kind))
            .bind(2, owner_.id)
            .bind(3, owner_.objectIndex)
            .bind(4, name)
            .bind(5, progId)
            .bind(6, objectType)
            .run();
        return db.lastInsertId();
    });
    return std::make_shared<ComponentApp>(session_, id, name);
}

// Finds the id at the 1-based position, using the same id ordering as Item, then deletes by id, so
// every later row moves up one position.
void ComponentApps::Remove(int position) {
    session_->enter("ComponentApps.Remove", "");
    static const std::string sql =
        std::string("SELECT id FROM component_apps WHERE ") + kOwnerWhere + " ORDER BY id LIMIT 1 OFFSET ?";
    auto& db = session_->db();
    db.write([&] {
        std::int64_t id = 0;
        {
            auto q = db.query(sql.c_str());
            bindOwner(q, owner_);
            if (position < 1 || !q.bind(4, position - 1).step())
                detail::raiseNotFound("ComponentApps", "at position " + std::to_string(position));
            id = q.integer(0);
        }
        db.query("DELETE FROM component_apps WHERE id = ?").bind(1, id).run();
    });
}

// Deletes only the lowest-id row that has the name.
void ComponentApps::Remove(const std::string& name) {
    session_->enter("ComponentApps.Remove", name);
    static const std::string sql =
        std::string("SELECT id FROM component_apps WHERE ") + kOwnerWhere + " AND name = ? ORDER BY id";
    auto& db = session_->db();
    db.write([&] {
        std::int64_t id = 0;
        {
            auto q = db.query(sql.c_str());
            bindOwner(q, owner_);
            if (!q.bind(4, name).step())
                detail::raiseNotFound("ComponentApps", "\"" + name + "\"");
            id = q.integer(0);
        }
        db.query("DELETE FROM component_apps WHERE id = ?").bind(1, id).run();
    });
}

} // namespace platform::lns
