/*
 * Reads and writes the LonMark objects of a device or template interface, each a row of lmos keyed
 * by owner kind, owner id and index. A LonMarkObject holds only that key and its name: ProfileKey
 * and Mode read the row anew through objectRow on each call, and setMode updates it inside
 * db.write. LonMarkObjects counts rows and finds one by name, index or 1-based position, and
 * Parent climbs to the collection and on to the Interface. Each method first passes its operation
 * name to the session, so injected faults and the call record see it.
 */
#include "platform/lns/lonmark_object.h"

#include "platform/lns/component_app.h"
#include "platform/lns/config_property.h"
#include "platform/lns/session.h"

namespace platform::lns {

namespace {

// The sql must take owner kind, owner id and index as its first three parameters, in that order;
// the query comes back positioned on its row.
detail::Query objectRow(const detail::Session& session, const InterfaceOwner& owner, std::int32_t index,
                        const std::string& name, const char* sql) {
    auto q = session.db().query(sql);
    if (!q.bind(1, detail::ownerKind(owner)).bind(2, owner.id).bind(3, index).step())
        detail::raise(kErrItemNotFound, "The LonMark object \"" + name + "\" no longer exists");
    return q;
}

} // namespace

LonMarkObject::LonMarkObject(std::shared_ptr<detail::Session> session, InterfaceOwner owner,
                             std::int32_t index, std::string name)
    : LnsObject(std::move(session)), owner_(owner), index_(index), name_(std::move(name)) {}

std::string LonMarkObject::Name() const {
    // A returnText rule's text overrides the name; otherwise it is the name given at construction,
    // never read again from the database.
    if (auto text = session_->enter("LonMarkObject.Name", name_))
        return *text;
    return name_;
}

std::int32_t LonMarkObject::Index() const {
    // Read from the handle, not the database, so it still answers after the row is deleted.
    session_->enter("LonMarkObject.Index", name_);
    return index_;
}

std::int16_t LonMarkObject::ProfileKey() const {
    session_->enter("LonMarkObject.ProfileKey", name_);
    return static_cast<std::int16_t>(
        objectRow(*session_, owner_, index_, name_,
                  "SELECT profile_key FROM lmos WHERE owner_kind = ? AND owner_id = ? AND idx = ?")
            .integer(0));
}

std::int16_t LonMarkObject::Mode() const {
    session_->enter("LonMarkObject.Mode", name_);
    return static_cast<std::int16_t>(
        objectRow(*session_, owner_, index_, name_,
                  "SELECT mode FROM lmos WHERE owner_kind = ? AND owner_id = ? AND idx = ?")
            .integer(0));
}

void LonMarkObject::setMode(std::int16_t mode) {
    session_->enter("LonMarkObject.Mode=", name_);
    // Values 0 to 7 pass; 8 or -1 raises kErrInvalidValue before anything is written.
    if (mode < 0 || mode > 7)
        detail::raise(kErrInvalidValue, "Resource scope " + std::to_string(mode) + " is not valid");
    auto& db = session_->db();
    db.write([&] {
        db.query("UPDATE lmos SET mode = ? WHERE owner_kind = ? AND owner_id = ? AND idx = ?")
            .bind(1, mode)
            .bind(2, detail::ownerKind(owner_))
            .bind(3, owner_.id)
            .bind(4, index_)
            .run();
        // No row matched: the object was deleted after this handle was made.
        if (db.changes() == 0)
            detail::raise(kErrItemNotFound, "The LonMark object \"" + name_ + "\" no longer exists");
    });
}

std::shared_ptr<lns::ConfigProperties> LonMarkObject::ConfigProperties() {
    session_->enter("LonMarkObject.ConfigProperties", name_);
    session_->db();
    CpScope scope;
    scope.kind = CpScope::Kind::LonMarkObject;
    scope.objectIndex = index_;
    return std::make_shared<lns::ConfigProperties>(session_, owner_, scope);
}

std::shared_ptr<lns::ComponentApps> LonMarkObject::ComponentApps() {
    session_->enter("LonMarkObject.ComponentApps", name_);
    session_->db();
    // The list is keyed by owner kind, owner id and this object's index.
    AppListOwner list{owner_.kind == InterfaceOwner::Kind::Device ? AppListOwner::Kind::DeviceObject
                                                                  : AppListOwner::Kind::TemplateObject,
                      owner_.id, index_};
    return std::make_shared<lns::ComponentApps>(session_, list);
}

std::shared_ptr<LnsObject> LonMarkObject::Parent() const {
    session_->enter("LonMarkObject.Parent", name_);
    // A new collection for the same owner, not the one this object came from.
    return std::make_shared<LonMarkObjects>(session_, owner_);
}

// --- LonMarkObjects ---

LonMarkObjects::LonMarkObjects(std::shared_ptr<detail::Session> session, InterfaceOwner owner)
    : LnsObject(std::move(session)), owner_(owner) {}

int LonMarkObjects::Count() const {
    session_->enter("LonMarkObjects.Count", "");
    auto q = session_->db().query("SELECT COUNT(*) FROM lmos WHERE owner_kind = ? AND owner_id = ?");
    q.bind(1, detail::ownerKind(owner_)).bind(2, owner_.id).step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<LonMarkObject> LonMarkObjects::Item(const std::string& name) const {
    session_->enterItem("LonMarkObjects.Item", name);
    auto q = session_->db().query(
        "SELECT idx, name FROM lmos WHERE owner_kind = ? AND owner_id = ? AND name = ? ORDER BY idx");
    if (!q.bind(1, detail::ownerKind(owner_)).bind(2, owner_.id).bind(3, name).step())
        detail::raiseNotFound("LonMarkObjects", "\"" + name + "\"");
    return std::make_shared<LonMarkObject>(session_, owner_, static_cast<std::int32_t>(q.integer(0)),
                                           q.text(1));
}

std::shared_ptr<LonMarkObject> LonMarkObjects::Item(int index) const {
    session_->enterItem("LonMarkObjects.Item", index);
    auto q =
        session_->db().query("SELECT idx, name FROM lmos WHERE owner_kind = ? AND owner_id = ? AND idx = ?");
    if (!q.bind(1, detail::ownerKind(owner_)).bind(2, owner_.id).bind(3, index).step())
        detail::raiseNotFound("LonMarkObjects", "with index " + std::to_string(index));
    return std::make_shared<LonMarkObject>(session_, owner_, static_cast<std::int32_t>(q.integer(0)),
                                           q.text(1));
}

std::shared_ptr<LonMarkObject> LonMarkObjects::ItemAt(int position) const {
    session_->enter("LonMarkObjects.ItemAt", "");
    auto q = session_->db().query(
        "SELECT idx, name FROM lmos WHERE owner_kind = ? AND owner_id = ? ORDER BY idx LIMIT 1 OFFSET ?");
    // A position below 1 raises without querying; otherwise the query uses OFFSET position - 1 in
    // index order. With indexes 0, 1 and 2, position 3 gives OFFSET 2 and index 2, while position
    // 4 finds no row and raises.
    if (position < 1 || !q.bind(1, detail::ownerKind(owner_)).bind(2, owner_.id).bind(3, position - 1).step())
        detail::raiseNotFound("LonMarkObjects", "at position " + std::to_string(position));
    return std::make_shared<LonMarkObject>(session_, owner_, static_cast<std::int32_t>(q.integer(0)),
                                           q.text(1));
}

std::shared_ptr<LnsObject> LonMarkObjects::Parent() const {
    session_->enter("LonMarkObjects.Parent", "");
    // A new Interface handle for the same owner.
    return std::make_shared<lns::Interface>(session_, owner_);
}

} // namespace platform::lns
