/*
 * Keeps a system's device templates in the network database. A template is a row of templates plus
 * an interface held in the nvs, lmos and cps tables under owner_kind 1 and the template's id.
 * Import reads the .XFB file that belongs to a given XIF path and replaces that interface, and
 * deviceInterface reads it back as an xfb::DeviceInterface. Import and removal both raise while
 * any device row still names the template. DeviceTemplates finds templates by name, 1-based
 * position or program ID and adds or removes them, and TemplateLibrary hands out that collection
 * for one system id.
 */
#include "platform/lns/template_library.h"

#include "platform/lns/component_app.h"
#include "platform/lns/interface.h"
#include "platform/lns/session.h"
#include "platform/lns/subsystem.h"
#include "platform/lns/xfb/xfb_file.h"
#include "platform/runtime/native_path.h"

#include <algorithm>
#include <cctype>

namespace platform::lns {

namespace {

// Put in place of a path's last three characters by xfbPathOf.
constexpr const char* kXfbExtension = "XFB";

// Each char passes through unsigned char first, since std::toupper needs a non-negative value;
// used for the .XFB test and for stored program IDs.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The .XFB of an XIF path: its last three characters replaced by "XFB";
// a path naming an .XFB stands for itself.
std::string xfbPathOf(const std::string& path) {
    // The extension test ignores case, so "dev.xfb" and "DEV.XFB" come back as given. Otherwise
    // the last three characters are cut whatever they are: "C:\x\dev.xif" gives "C:\x\dev.XFB",
    // and "abc" gives "XFB".
    if (path.size() >= 4 && upperCase(path.substr(path.size() - 4)) == ".XFB")
        return path;
    // Shorter paths have no three characters to replace.
    if (path.size() < 3)
        detail::raise(kErrInvalidValue, "\"" + path + "\" is not the path of an XIF file");
    return path.substr(0, path.size() - 3) + kXfbExtension;
}

void requireUnused(detail::Store& db, std::int64_t templateId, const std::string& name) {
    // Guards import and removal: both raise while devices made from the template exist, with their
    // count in the message.
    auto q = db.query("SELECT COUNT(*) FROM devices WHERE template_id = ?");
    q.bind(1, templateId).step();
    if (q.integer(0) > 0)
        detail::raise(kErrInvalidValue, "The device template \"" + name + "\" is used by " +
                                            std::to_string(q.integer(0)) + " devices");
}

void deleteInterface(detail::Store& db, std::int64_t templateId) {
    // Clears the template's whole interface; owner_kind 1 is the same value importInterface
    // writes, so only template-owned rows go.
    db.query("DELETE FROM nvs WHERE owner_kind = 1 AND owner_id = ?").bind(1, templateId).run();
    db.query("DELETE FROM lmos WHERE owner_kind = 1 AND owner_id = ?").bind(1, templateId).run();
    db.query("DELETE FROM cps WHERE owner_kind = 1 AND owner_id = ?").bind(1, templateId).run();
}

detail::Query templateRow(const detail::Session& session, std::int64_t id, const std::string& name,
                          const char* sql) {
    // The query comes back stepped onto the template's row; a missing row raises kErrItemNotFound
    // naming the template.
    auto q = session.db().query(sql);
    if (!q.bind(1, id).step())
        detail::raise(kErrItemNotFound, "The device template \"" + name + "\" no longer exists");
    return q;
}

} // namespace

DeviceTemplate::DeviceTemplate(std::shared_ptr<detail::Session> session, std::int64_t id, std::string name)
    : LnsObject(std::move(session)), id_(id), name_(std::move(name)) {}

std::string DeviceTemplate::Name() const {
    // A text yielded by enter replaces the stored name.
    if (auto text = session_->enter("DeviceTemplate.Name", name_))
        return *text;
    return name_;
}

std::string DeviceTemplate::ProgramId() const {
    if (auto text = session_->enter("DeviceTemplate.ProgramId", name_))
        return *text;
    // Read from the row on each call, so it shows the ID written by the latest import.
    return templateRow(*session_, id_, name_, "SELECT program_id FROM templates WHERE id = ?").text(0);
}

void DeviceTemplate::Import(const std::string& path) {
    session_->enter("DeviceTemplate.Import", name_);
    // The path is first turned into its .XFB name and then into the native form before reading.
    const auto xfbFile = runtime::toNativePath(xfbPathOf(path));
    importInterface(xfb::readXfbFile(xfbFile));
}

void DeviceTemplate::importInterface(const xfb::DeviceInterface& iface) {
    // Checked before the write begins, so a bad program ID changes nothing in the store.
    if (!xfb::isProgramIdText(iface.programId))
        detail::raise(kErrInvalidValue, "Program ID \"" + iface.programId + "\" is not 16 hex digits");
    auto& db = session_->db();
    db.write([&] {
        // Inside the write the template must still exist and be unused; its old interface is then
        // deleted, so an import replaces rather than adds.
        templateRow(*session_, id_, name_, "SELECT 1 FROM templates WHERE id = ?");
        requireUnused(db, id_, name_);
        deleteInterface(db, id_);
        // The program ID is stored upper-cased, so ProgramId and deviceInterface return that form.
        db.query("UPDATE templates SET program_id = ?, self_doc = ? WHERE id = ?")
            .bind(1, upperCase(iface.programId))
            .bind(2, iface.selfDoc)
            .bind(3, id_)
            .run();
        for (const auto& nv : iface.networkVariables) {
            // Network variables start with size zero bytes as both value and default, so size 2
            // gives {0, 0}; a negative size gives an empty blob.
            const codecs::Bytes zeros(static_cast<std::size_t>(std::max(nv.size, 0)), 0);
            db.query("INSERT INTO nvs(owner_kind, owner_id, idx, name, output, type, size, self_doc, value, "
                     "default_value) VALUES(1, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .bind(1, id_)
                .bind(2, nv.index)
                .bind(3, nv.name)
                .bind(4, nv.direction == xfb::Direction::Output ? 1 : 0)
                .bind(5, nv.typeName)
                .bind(6, nv.size)
                .bind(7, nv.selfDoc)
                .bind(8, zeros)
                .bind(9, zeros)
                .run();
        }
        for (const auto& lmo : iface.lonMarkObjects) {
            db.query("INSERT INTO lmos(owner_kind, owner_id, idx, name, profile_key) VALUES(1, ?, ?, ?, ?)")
                .bind(1, id_)
                .bind(2, lmo.index)
                .bind(3, lmo.name)
                .bind(4, lmo.profileKey)
                .run();
        }
        for (const auto& cp : iface.configProperties) {
            // A default whose byte count differs from cp.size raises kErrInvalidValue, for example
            // size 4 with a 2-byte default.
            if (cp.defaultValue.size() != static_cast<std::size_t>(cp.size))
                detail::raise(kErrInvalidValue, "The default of " + cp.typeName + " does not have its size");
            // Stored scope codes are 0 device, 1 LonMark object and 2 network variable;
            // deviceInterface maps them back. Object index and variable name are both stored
            // whatever the kind.
            int scopeKind = 0;
            switch (cp.owner.kind) {
            case xfb::CpOwner::Kind::Device:
                scopeKind = 0;
                break;
            case xfb::CpOwner::Kind::LonMarkObject:
                scopeKind = 1;
                break;
            case xfb::CpOwner::Kind::NetworkVariable:
                scopeKind = 2;
                break;
            }
            // The default bytes fill both value and default_value.
            db.query("INSERT INTO cps(owner_kind, owner_id, type_name, lonmark_type, size, scope_kind, "
                     "scope_object, "
                     "scope_nv, value, default_value) VALUES(1, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .bind(1, id_)
                .bind(2, cp.typeName)
                .bind(3, cp.lonMarkType)
                .bind(4, cp.size)
                .bind(5, scopeKind)
                .bind(6, cp.owner.objectIndex)
                .bind(7, cp.owner.variableName)
                .bind(8, cp.defaultValue)
                .bind(9, cp.defaultValue)
                .run();
        }
    });
}

xfb::DeviceInterface DeviceTemplate::deviceInterface() const {
    auto& db = session_->db();
    // Rebuilds the interface from the rows importInterface wrote; the template row must exist,
    // while the other three tables may yield no rows.
    xfb::DeviceInterface iface;
    {
        auto q =
            templateRow(*session_, id_, name_, "SELECT program_id, self_doc FROM templates WHERE id = ?");
        iface.programId = q.text(0);
        iface.selfDoc = q.text(1);
    }
    {
        auto q = db.query("SELECT idx, name, output, type, size, self_doc FROM nvs WHERE owner_kind = 1 AND "
                          "owner_id = ? ORDER BY idx");
        q.bind(1, id_);
        // Fields are filled in aggregate order, not column order: name, index, direction from the
        // output flag, type, size and self-doc.
        while (q.step())
            iface.networkVariables.push_back({q.text(1), static_cast<int>(q.integer(0)),
                                              q.integer(2) ? xfb::Direction::Output : xfb::Direction::Input,
                                              q.text(3), static_cast<int>(q.integer(4)), q.text(5)});
    }
    {
        auto q = db.query(
            "SELECT idx, name, profile_key FROM lmos WHERE owner_kind = 1 AND owner_id = ? ORDER BY idx");
        q.bind(1, id_);
        while (q.step())
            iface.lonMarkObjects.push_back(
                {static_cast<int>(q.integer(0)), q.text(1), static_cast<int>(q.integer(2))});
    }
    {
        // Properties carry no index, so ORDER BY id returns them in the order importInterface
        // inserted them.
        auto q = db.query(
            "SELECT type_name, lonmark_type, size, scope_kind, scope_object, scope_nv, default_value "
            "FROM cps WHERE owner_kind = 1 AND owner_id = ? ORDER BY id");
        q.bind(1, id_);
        while (q.step()) {
            xfb::ConfigPropertyDef cp;
            cp.typeName = q.text(0);
            cp.lonMarkType = q.text(1);
            cp.size = static_cast<int>(q.integer(2));
            const auto kind = q.integer(3);
            // Any code other than 1 or 2 reads back as Device.
            cp.owner.kind = kind == 1   ? xfb::CpOwner::Kind::LonMarkObject
                            : kind == 2 ? xfb::CpOwner::Kind::NetworkVariable
                                        : xfb::CpOwner::Kind::Device;
            cp.owner.objectIndex = static_cast<int>(q.integer(4));
            cp.owner.variableName = q.text(5);
            cp.defaultValue = q.blob(6);
            iface.configProperties.push_back(std::move(cp));
        }
    }
    return iface;
}

// The names kept here are what AppDevices::Add falls back to for a point when the map passed to
// Add has no name for it.
void DeviceTemplate::setInitialFormatName(const std::string& pointName, const std::string& formatName) {
    auto& db = session_->db();
    db.write([&] {
        db.query("INSERT OR REPLACE INTO template_formats(template_id, point, format_name) VALUES(?, ?, ?)")
            .bind(1, id_)
            .bind(2, pointName)
            .bind(3, formatName)
            .run();
    });
}

std::shared_ptr<lns::Interface> DeviceTemplate::Interface() {
    session_->enter("DeviceTemplate.Interface", name_);
    // Existence is checked once here; the returned Interface keeps only the owner kind and id.
    templateRow(*session_, id_, name_, "SELECT 1 FROM templates WHERE id = ?");
    return std::make_shared<lns::Interface>(session_, InterfaceOwner{InterfaceOwner::Kind::Template, id_});
}

std::shared_ptr<lns::ComponentApps> DeviceTemplate::ComponentApps() {
    session_->enter("DeviceTemplate.ComponentApps", name_);
    templateRow(*session_, id_, name_, "SELECT 1 FROM templates WHERE id = ?");
    return std::make_shared<lns::ComponentApps>(session_, AppListOwner{AppListOwner::Kind::Template, id_, 0});
}

std::shared_ptr<lns::AppDevices> DeviceTemplate::AppDevices() {
    session_->enter("DeviceTemplate.AppDevices", name_);
    // Unlike Interface and ComponentApps, no existence check is made; the collection lists devices
    // made from this template.
    session_->db();
    return std::make_shared<lns::AppDevices>(session_, AppDevices::Scope::Template, id_);
}

// --- DeviceTemplates ---

DeviceTemplates::DeviceTemplates(std::shared_ptr<detail::Session> session, std::int64_t systemId)
    : LnsObject(std::move(session)), systemId_(systemId) {}

int DeviceTemplates::Count() const {
    session_->enter("DeviceTemplates.Count", "");
    // Counts only this system's templates.
    auto q = session_->db().query("SELECT COUNT(*) FROM templates WHERE system_id = ?");
    q.bind(1, systemId_).step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<DeviceTemplate> DeviceTemplates::Item(const std::string& name) const {
    session_->enterItem("DeviceTemplates.Item", name);
    auto q = session_->db().query("SELECT id, name FROM templates WHERE system_id = ? AND name = ?");
    if (!q.bind(1, systemId_).bind(2, name).step())
        detail::raiseNotFound("DeviceTemplates", "\"" + name + "\"");
    return std::make_shared<DeviceTemplate>(session_, q.integer(0), q.text(1));
}

std::shared_ptr<DeviceTemplate> DeviceTemplates::Item(int position) const {
    session_->enterItem("DeviceTemplates.Item", position);
    auto q = session_->db().query(
        "SELECT id, name FROM templates WHERE system_id = ? ORDER BY id LIMIT 1 OFFSET ?");
    // 1-based over this system's templates ordered by id: position 1 binds OFFSET 0, and a
    // position below 1 raises before binding.
    if (position < 1 || !q.bind(1, systemId_).bind(2, position - 1).step())
        detail::raiseNotFound("DeviceTemplates", "at position " + std::to_string(position));
    return std::make_shared<DeviceTemplate>(session_, q.integer(0), q.text(1));
}

std::shared_ptr<DeviceTemplate> DeviceTemplates::ItemByProgramId(const std::string& programId) const {
    session_->enterItem("DeviceTemplates.ItemByProgramId", programId);
    auto q = session_->db().query(
        "SELECT id, name FROM templates WHERE system_id = ? AND program_id = ? ORDER BY id LIMIT 1");
    // An empty ID raises without stepping the query; when several templates share an ID, the one
    // with the lowest id is returned.
    if (programId.empty() || !q.bind(1, systemId_).bind(2, programId).step())
        detail::raiseNotFound("DeviceTemplates", "with program ID \"" + programId + "\"");
    return std::make_shared<DeviceTemplate>(session_, q.integer(0), q.text(1));
}

// The second argument is unnamed and ignored. Names need only be unique within this system.
// program_id is not written here; Import sets it.
std::shared_ptr<DeviceTemplate> DeviceTemplates::Add(const std::string& name, std::int32_t) {
    session_->enter("DeviceTemplates.Add", name);
    if (name.empty())
        detail::raise(kErrInvalidValue, "A device template needs a name");
    auto& db = session_->db();
    const auto id = db.write([&] {
        auto exists = db.query("SELECT 1 FROM templates WHERE system_id = ? AND name = ?");
        if (exists.bind(1, systemId_).bind(2, name).step())
            detail::raise(kErrInvalidValue, "A device template named \"" + name + "\" exists already");
        db.query("INSERT INTO templates(system_id, name) VALUES(?, ?)")
            .bind(1, systemId_)
            .bind(2, name)
            .run();
        return db.lastInsertId();
    });
    return std::make_shared<DeviceTemplate>(session_, id, name);
}

void DeviceTemplates::Remove(const std::string& name) {
    session_->enter("DeviceTemplates.Remove", name);
    auto& db = session_->db();
    db.write([&] {
        // The id and stored spelling of the name are read first; the checks and deletes that
        // follow use them.
        std::int64_t id = 0;
        std::string spelled;
        {
            auto q = db.query("SELECT id, name FROM templates WHERE system_id = ? AND name = ?");
            if (!q.bind(1, systemId_).bind(2, name).step())
                detail::raiseNotFound("DeviceTemplates", "\"" + name + "\"");
            id = q.integer(0);
            spelled = q.text(1);
        }
        // Everything runs in one write: the device check, interface rows, format names, component
        // apps with owner kinds 2 and 3 for this id, and the template row last.
        requireUnused(db, id, spelled);
        deleteInterface(db, id);
        db.query("DELETE FROM template_formats WHERE template_id = ?").bind(1, id).run();
        db.query("DELETE FROM component_apps WHERE owner_kind IN (2, 3) AND owner_id = ?").bind(1, id).run();
        db.query("DELETE FROM templates WHERE id = ?").bind(1, id).run();
    });
}

// --- TemplateLibrary ---

TemplateLibrary::TemplateLibrary(std::shared_ptr<detail::Session> session, std::int64_t systemId)
    : LnsObject(std::move(session)), systemId_(systemId) {}

std::shared_ptr<lns::DeviceTemplates> TemplateLibrary::DeviceTemplates() {
    session_->enter("TemplateLibrary.DeviceTemplates", "");
    // The db() result is dropped; the call is made only for its effect before the collection is
    // built.
    session_->db();
    return std::make_shared<lns::DeviceTemplates>(session_, systemId_);
}

} // namespace platform::lns
