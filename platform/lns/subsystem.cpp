/*
 * Implements a subsystem, the collection of its child subsystems and the collection of devices in
 * a subsystem or made from a template, all over the session's SQLite Store. Each public method
 * first reports itself and its argument through session_->enter or enterItem, then reads or writes
 * through session_->db(). Positions are 1-based and follow ascending row id. Device look-ups use
 * the Store's kept position list when it offers one and fall back to LIMIT/OFFSET queries in the
 * same order. Adding and removing run inside one Store::write, so a failed check or insert rolls
 * back everything done before it, including AppDevices::Add's copies of the template's network
 * variables, LonMark objects and configuration properties onto the new device.
 */
#include "platform/lns/subsystem.h"

#include "platform/lns/app_device.h"
#include "platform/lns/point_formats.h"
#include "platform/lns/session.h"
#include "platform/lns/template_library.h"

namespace platform::lns {

Subsystem::Subsystem(std::shared_ptr<detail::Session> session, std::int64_t id, std::string name)
    : LnsObject(std::move(session)), id_(id), name_(std::move(name)) {}

std::string Subsystem::Name() const {
    // When enter yields a text, that text is returned instead of the stored name.
    if (auto text = session_->enter("Subsystem.Name", name_))
        return *text;
    return name_;
}

std::shared_ptr<lns::Subsystems> Subsystem::Subsystems() {
    session_->enter("Subsystem.Subsystems", name_);
    // The system id is read again from the row rather than kept, so a subsystem deleted since this
    // object was made raises kErrItemNotFound instead of giving a collection for an id that is
    // gone.
    auto q = session_->db().query("SELECT system_id FROM subsystems WHERE id = ?");
    if (!q.bind(1, id_).step())
        detail::raise(kErrItemNotFound, "The subsystem \"" + name_ + "\" no longer exists");
    return std::make_shared<lns::Subsystems>(session_, q.integer(0), id_);
}

std::shared_ptr<lns::AppDevices> Subsystem::AppDevices() {
    session_->enter("Subsystem.AppDevices", name_);
    session_->db();
    return std::make_shared<lns::AppDevices>(session_, AppDevices::Scope::Subsystem, id_);
}

// --- Subsystems ---

Subsystems::Subsystems(std::shared_ptr<detail::Session> session, std::int64_t systemId, std::int64_t parentId)
    : LnsObject(std::move(session)), systemId_(systemId), parentId_(parentId) {}

// COUNT(*) always yields exactly one row, so the result of step needs no check here.
int Subsystems::Count() const {
    session_->enter("Subsystems.Count", "");
    auto q = session_->db().query("SELECT COUNT(*) FROM subsystems WHERE system_id = ? AND parent_id = ?");
    q.bind(1, systemId_).bind(2, parentId_).step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<Subsystem> Subsystems::Item(const std::string& name) const {
    session_->enterItem("Subsystems.Item", name);
    auto q = session_->db().query(
        "SELECT id, name FROM subsystems WHERE system_id = ? AND parent_id = ? AND name = ?");
    if (!q.bind(1, systemId_).bind(2, parentId_).bind(3, name).step())
        detail::raiseNotFound("Subsystems", "\"" + name + "\"");
    return std::make_shared<Subsystem>(session_, q.integer(0), q.text(1));
}

// Position 1 is OFFSET 0: position 3 binds OFFSET 2 and gives the third-lowest id among the
// children. A position below 1 raises before anything is bound, and a position past the last child
// finds no row and raises the same not-found error.
std::shared_ptr<Subsystem> Subsystems::Item(int position) const {
    session_->enterItem("Subsystems.Item", position);
    auto q = session_->db().query(
        "SELECT id, name FROM subsystems WHERE system_id = ? AND parent_id = ? ORDER BY id LIMIT 1 OFFSET ?");
    if (position < 1 || !q.bind(1, systemId_).bind(2, parentId_).bind(3, position - 1).step())
        detail::raiseNotFound("Subsystems", "at position " + std::to_string(position));
    return std::make_shared<Subsystem>(session_, q.integer(0), q.text(1));
}

std::shared_ptr<Subsystem> Subsystems::Add(const std::string& name) {
    session_->enter("Subsystems.Add", name);
    // An empty name is refused before any transaction is begun.
    if (name.empty())
        detail::raise(kErrInvalidValue, "A subsystem needs a name");
    auto& db = session_->db();
    // The duplicate check and the insert share one write transaction, so no other connection can
    // add the same name between them; a raise from the check rolls the transaction back and leaves
    // nothing written.
    const auto id = db.write([&] {
        auto exists = db.query("SELECT 1 FROM subsystems WHERE system_id = ? AND parent_id = ? AND name = ?");
        if (exists.bind(1, systemId_).bind(2, parentId_).bind(3, name).step())
            detail::raise(kErrInvalidValue, "A subsystem named \"" + name + "\" exists already");
        db.query("INSERT INTO subsystems(system_id, parent_id, name) VALUES(?, ?, ?)")
            .bind(1, systemId_)
            .bind(2, parentId_)
            .bind(3, name)
            .run();
        return db.lastInsertId();
    });
    return std::make_shared<Subsystem>(session_, id, name);
}

// --- AppDevices ---

AppDevices::AppDevices(std::shared_ptr<detail::Session> session, Scope scope, std::int64_t ownerId)
    : LnsObject(std::move(session)), scope_(scope), ownerId_(ownerId) {}

namespace {

// The devices of a subsystem or of a template, in position order.
const char* positionsSql(AppDevices::Scope scope) {
    // Both lists are ordered by id, like the OFFSET queries in Item, so a position means the same
    // device whether or not the kept list is used. The texts are literals, so each call passes the
    // same address, which the Store's statement cache looks up by.
    return scope == AppDevices::Scope::Subsystem ? "SELECT id FROM devices WHERE subsystem_id = ? ORDER BY id"
                                                 : "SELECT id FROM devices WHERE template_id = ? ORDER BY id";
}

} // namespace

int AppDevices::Count() const {
    session_->enter("AppDevices.Count", "");
    auto& db = session_->db();
    // positions returns null the first time it is asked after a change; that single count then
    // runs as a COUNT query instead.
    if (const auto* ids = db.positions("devices", positionsSql(scope_), ownerId_))
        return static_cast<int>(ids->size());
    auto q = db.query(scope_ == Scope::Subsystem ? "SELECT COUNT(*) FROM devices WHERE subsystem_id = ?"
                                                 : "SELECT COUNT(*) FROM devices WHERE template_id = ?");
    q.bind(1, ownerId_).step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<AppDevice> AppDevices::Item(const std::string& name) const {
    session_->enterItem("AppDevices.Item", name);
    // In template scope a name may be in use in several subsystems, because requireFreeName checks
    // it only within one subsystem; ORDER BY id makes the device with the lowest id the answer.
    auto q = session_->db().query(
        scope_ == Scope::Subsystem
            ? "SELECT id, name FROM devices WHERE subsystem_id = ? AND name = ?"
            : "SELECT id, name FROM devices WHERE template_id = ? AND name = ? ORDER BY id");
    if (!q.bind(1, ownerId_).bind(2, name).step())
        detail::raiseNotFound("AppDevices", "\"" + name + "\"");
    return std::make_shared<AppDevice>(session_, q.integer(0), q.text(1));
}

std::shared_ptr<AppDevice> AppDevices::Item(int position) const {
    session_->enterItem("AppDevices.Item", position);
    auto& db = session_->db();
    // Checked before either path: with the kept list, position - 1 would index before the start,
    // and in the fallback it would bind a negative OFFSET.
    if (position < 1)
        detail::raiseNotFound("AppDevices", "at position " + std::to_string(position));
    // With the kept list {7, 9, 12}, position 2 reads the row with id 9 and position 4 raises. The
    // row is still read by id, and a row that cannot be found raises not found as well.
    if (const auto* ids = db.positions("devices", positionsSql(scope_), ownerId_)) {
        if (static_cast<std::size_t>(position) > ids->size())
            detail::raiseNotFound("AppDevices", "at position " + std::to_string(position));
        auto q = db.query("SELECT id, name FROM devices WHERE id = ?");
        if (!q.bind(1, (*ids)[static_cast<std::size_t>(position) - 1]).step())
            detail::raiseNotFound("AppDevices", "at position " + std::to_string(position));
        return std::make_shared<AppDevice>(session_, q.integer(0), q.text(1));
    }
    auto q =
        db.query(scope_ == Scope::Subsystem
                     ? "SELECT id, name FROM devices WHERE subsystem_id = ? ORDER BY id LIMIT 1 OFFSET ?"
                     : "SELECT id, name FROM devices WHERE template_id = ? ORDER BY id LIMIT 1 OFFSET ?");
    if (!q.bind(1, ownerId_).bind(2, position - 1).step())
        detail::raiseNotFound("AppDevices", "at position " + std::to_string(position));
    return std::make_shared<AppDevice>(session_, q.integer(0), q.text(1));
}

namespace {

// The steps of AppDevices::Add, each inside its one write transaction.

void requireFreeName(detail::Store& db, std::int64_t subsystemId, const std::string& name) {
    // Device names are unique only within one subsystem.
    auto exists = db.query("SELECT 1 FROM devices WHERE subsystem_id = ? AND name = ?");
    if (exists.bind(1, subsystemId).bind(2, name).step())
        detail::raise(kErrInvalidValue, "A device named \"" + name + "\" exists already");
}

// The template's program ID; the template must be in the subsystem's system.
std::string templateProgramId(detail::Store& db, std::int64_t templateId, std::int64_t subsystemId) {
    // The join gives no row when the template or the subsystem is unknown or when their system ids
    // differ.
    auto tq = db.query("SELECT t.program_id FROM templates t JOIN subsystems s ON s.system_id = t.system_id "
                       "WHERE t.id = ? AND s.id = ?");
    if (!tq.bind(1, templateId).bind(2, subsystemId).step())
        detail::raise(kErrInvalidValue, "The device template is not in this device's system");
    return tq.text(0);
}

std::int64_t insertDevice(detail::Store& db, std::int64_t subsystemId, const std::string& name,
                          std::int64_t templateId, const std::string& programId) {
    // Inserting into devices drops the Store's kept position lists for devices, so the next Count
    // or Item rebuilds them.
    db.query("INSERT INTO devices(subsystem_id, name, template_id, program_id) VALUES(?, ?, ?, ?)")
        .bind(1, subsystemId)
        .bind(2, name)
        .bind(3, templateId)
        .bind(4, programId)
        .run();
    return db.lastInsertId();
}

// The format each point starts in: the caller's, the template's, else the
// type's own when a codec serves it.
class InitialFormats {
  public:
    // Point names from both sources are lower-cased, so "NvoTemp" given by the caller and
    // "nvotemp" in the template name the same point.
    InitialFormats(detail::Store& db, std::int64_t templateId,
                   const std::map<std::string, std::string>& given) {
        auto fq = db.query("SELECT point, format_name FROM template_formats WHERE template_id = ?");
        fq.bind(1, templateId);
        while (fq.step())
            templateFormats_[detail::lowerCase(fq.text(0))] = fq.text(1);
        for (const auto& [point, format] : given)
            given_[detail::lowerCase(point)] = format;
    }

    // The caller's format wins over the template's, and the template's wins over the default from
    // defaultFormatName.
    std::string operator()(const std::string& point, const std::string& type,
                           const std::string& lonMarkType) const {
        const auto key = detail::lowerCase(point);
        if (auto it = given_.find(key); it != given_.end())
            return it->second;
        if (auto it = templateFormats_.find(key); it != templateFormats_.end())
            return it->second;
        return detail::defaultFormatName(type, lonMarkType);
    }

  private:
    std::map<std::string, std::string> templateFormats_;
    std::map<std::string, std::string> given_;
};

// The template's rows are collected first and the query's scope ends before the first insert, so
// the SELECT over nvs is finished and reset before rows are added to the same table.
void copyNetworkVariables(detail::Store& db, std::int64_t templateId, std::int64_t deviceId,
                          const InitialFormats& formatFor) {
    struct Nv {
        std::int64_t idx;
        std::string name;
        std::int64_t output;
        std::string type;
        std::int64_t size;
        std::string selfDoc;
    };
    std::vector<Nv> nvs;
    {
        // Rows owned by the template (owner_kind 1) are copied as rows owned by the device
        // (owner_kind 0), keeping each index.
        auto nq = db.query("SELECT idx, name, output, type, size, self_doc FROM nvs "
                           "WHERE owner_kind = 1 AND owner_id = ? ORDER BY idx");
        nq.bind(1, templateId);
        while (nq.step())
            nvs.push_back({nq.integer(0), nq.text(1), nq.integer(2), nq.text(3), nq.integer(4), nq.text(5)});
    }
    for (const auto& nv : nvs) {
        // The value and the default start as nv.size zero bytes: a size of 4 gives four 0 bytes in
        // both columns.
        const codecs::Bytes zeros(static_cast<std::size_t>(nv.size), 0);
        db.query("INSERT INTO nvs(owner_kind, owner_id, idx, name, output, type, size, self_doc, "
                 "format_name, "
                 "value, default_value) VALUES(0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(1, deviceId)
            .bind(2, nv.idx)
            .bind(3, nv.name)
            .bind(4, nv.output)
            .bind(5, nv.type)
            .bind(6, nv.size)
            .bind(7, nv.selfDoc)
            .bind(8, formatFor(nv.name, nv.type, {}))
            .bind(9, zeros)
            .bind(10, zeros)
            .run();
    }
}

void copyLonMarkObjects(detail::Store& db, std::int64_t templateId, std::int64_t deviceId) {
    // One INSERT ... SELECT copies every LonMark object of the template, because no column is
    // computed per row.
    db.query("INSERT INTO lmos(owner_kind, owner_id, idx, name, profile_key, mode) "
             "SELECT 0, ?, idx, name, profile_key, mode FROM lmos WHERE owner_kind = 1 AND owner_id = ?")
        .bind(1, deviceId)
        .bind(2, templateId)
        .run();
}

// Each property starts with the template's default bytes.
void copyConfigProperties(detail::Store& db, std::int64_t templateId, std::int64_t deviceId,
                          const InitialFormats& formatFor) {
    struct Cp {
        std::string type, lonMarkType;
        std::int64_t size, scopeKind, scopeObject;
        std::string scopeNv;
        codecs::Bytes value;
    };
    std::vector<Cp> cps;
    {
        auto cq = db.query(
            "SELECT type_name, lonmark_type, size, scope_kind, scope_object, scope_nv, default_value "
            "FROM cps WHERE owner_kind = 1 AND owner_id = ? ORDER BY id");
        cq.bind(1, templateId);
        while (cq.step())
            cps.push_back({cq.text(0), cq.text(1), cq.integer(2), cq.integer(3), cq.integer(4), cq.text(5),
                           cq.blob(6)});
    }
    // A property's format is looked up by its type name, which is passed as the point name, so a
    // caller's format given under that type name applies to every property of that type. The value
    // and the default both take the template's default bytes.
    for (const auto& cp : cps) {
        db.query("INSERT INTO cps(owner_kind, owner_id, type_name, lonmark_type, size, scope_kind, "
                 "scope_object, "
                 "scope_nv, format_name, value, default_value) VALUES(0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(1, deviceId)
            .bind(2, cp.type)
            .bind(3, cp.lonMarkType)
            .bind(4, cp.size)
            .bind(5, cp.scopeKind)
            .bind(6, cp.scopeObject)
            .bind(7, cp.scopeNv)
            .bind(8, formatFor(cp.type, cp.type, cp.lonMarkType))
            .bind(9, cp.value)
            .bind(10, cp.value)
            .run();
    }
}

} // namespace

std::shared_ptr<AppDevice> AppDevices::Add(const std::string& name,
                                           const std::shared_ptr<DeviceTemplate>& deviceTemplate,
                                           const std::map<std::string, std::string>& initialFormatNames) {
    session_->enter("AppDevices.Add", name);
    // Only a subsystem-scoped collection takes new devices; a template's list is read-only here.
    if (scope_ != Scope::Subsystem)
        detail::raise(kErrInvalidValue, "Devices are added to a subsystem");
    if (name.empty())
        detail::raise(kErrInvalidValue, "A device needs a name");
    if (!deviceTemplate)
        detail::raise(kErrInvalidValue, "A device needs a device template");
    const auto templateId = deviceTemplate->id();
    auto& db = session_->db();
    // All steps share one write transaction: a name already taken or a template from another
    // system raises and rolls back the device row together with any copies.
    const auto id = db.write([&] {
        requireFreeName(db, ownerId_, name);
        // templateProgramId is evaluated as an argument before insertDevice runs, so a template
        // from another system is refused before any row is inserted.
        const auto deviceId =
            insertDevice(db, ownerId_, name, templateId, templateProgramId(db, templateId, ownerId_));
        const InitialFormats formatFor(db, templateId, initialFormatNames);
        copyNetworkVariables(db, templateId, deviceId, formatFor);
        copyLonMarkObjects(db, templateId, deviceId);
        copyConfigProperties(db, templateId, deviceId, formatFor);
        return deviceId;
    });
    return std::make_shared<AppDevice>(session_, id, name);
}

void AppDevices::Remove(const std::string& name) {
    session_->enter("AppDevices.Remove", name);
    if (scope_ != Scope::Subsystem)
        detail::raise(kErrInvalidValue, "Devices are removed from their subsystem");
    auto& db = session_->db();
    // The device's network variables, LonMark objects, properties, calls and component_apps rows
    // are deleted before the device row, all in one transaction, so a failure part way leaves the
    // device and all its rows in place.
    db.write([&] {
        auto q = db.query("SELECT id FROM devices WHERE subsystem_id = ? AND name = ?");
        if (!q.bind(1, ownerId_).bind(2, name).step())
            detail::raiseNotFound("AppDevices", "\"" + name + "\"");
        const auto id = q.integer(0);
        db.query("DELETE FROM nvs WHERE owner_kind = 0 AND owner_id = ?").bind(1, id).run();
        db.query("DELETE FROM lmos WHERE owner_kind = 0 AND owner_id = ?").bind(1, id).run();
        db.query("DELETE FROM cps WHERE owner_kind = 0 AND owner_id = ?").bind(1, id).run();
        db.query("DELETE FROM device_calls WHERE device_id = ?").bind(1, id).run();
        db.query("DELETE FROM component_apps WHERE owner_kind = 4 AND owner_id = ?").bind(1, id).run();
        db.query("DELETE FROM devices WHERE id = ?").bind(1, id).run();
    });
}

} // namespace platform::lns
