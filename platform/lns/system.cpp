/*
 * Exposes the systems stored in the network database. Systems counts, finds and creates rows of
 * the systems table, and each System reads or writes its own row by id while keeping the name it
 * was found under. Open, IsOpen and PulsedSetting keep per-session state in sets of system ids on
 * the session, not in the database. Most methods first call session_->enter with their own name; a
 * getter that gets a value back from it returns that value instead of reading the store. Changes
 * go through db.write, and StartTransaction with CommitTransaction or CancelTransaction brackets
 * several of them in one outer write.
 */
#include "platform/lns/system.h"

#include "platform/lns/component_app.h"
#include "platform/lns/object_server.h"
#include "platform/lns/session.h"
#include "platform/lns/subsystem.h"
#include "platform/lns/template_library.h"
#include "platform/runtime/native_path.h"

namespace platform::lns {

namespace {

// Subfolder of the LonWorks folder that Systems::Add stores as a new system's XIF folder.
constexpr const char* kImportFolder = "import";

// Reads one column of the system's row; a system deleted meanwhile raises.
detail::Query systemRow(const detail::Session& session, std::int64_t id, const char* sql,
                        const std::string& name) {
    // The query comes back already stepped onto its row, so callers read columns straight away;
    // sql must take the id as parameter 1.
    auto q = session.db().query(sql);
    if (!q.bind(1, id).step())
        detail::raise(kErrItemNotFound, "The system \"" + name + "\" no longer exists");
    return q;
}

// The database of a transaction started on the system; raises without one.
detail::Store& openTransaction(const detail::Session& session, const std::string& systemName) {
    // Commit and cancel check inWrite first, so ending a transaction that was never started raises
    // kErrInvalidValue naming the system.
    auto& db = session.db();
    if (!db.inWrite())
        detail::raise(kErrInvalidValue, "No transaction is open on the system \"" + systemName + "\"");
    return db;
}

} // namespace

System::System(std::shared_ptr<detail::Session> session, std::int64_t id, std::string name)
    : LnsObject(std::move(session)), id_(id), name_(std::move(name)) {}

std::string System::Name() const {
    // A text yielded by enter takes the place of the stored name.
    if (auto text = session_->enter("System.Name", name_))
        return *text;
    return name_;
}

void System::Open() {
    session_->enter("System.Open", name_);
    // The row check comes before the insert, so opening a system deleted meanwhile raises
    // kErrItemNotFound and leaves it out of openSystems.
    systemRow(*session_, id_, "SELECT 1 FROM systems WHERE id = ?", name_);
    session_->openSystems.insert(id_);
}

void System::Close() {
    session_->enter("System.Close", name_);
    // No database check here, so closing still works after the system's row is gone.
    session_->openSystems.erase(id_);
}

bool System::IsOpen() const {
    session_->enter("System.IsOpen", name_);
    // Being in openSystems is not enough: while session_->store tests false, every system reports
    // closed.
    return session_->store && session_->openSystems.count(id_) > 0;
}

std::int16_t System::ManagementMode() const {
    // A number yielded by enter is narrowed to 16 bits and returned without reading the row.
    if (auto scripted = session_->enterNumber("System.ManagementMode", name_))
        return static_cast<std::int16_t>(*scripted);
    auto q = systemRow(*session_, id_, "SELECT management_mode FROM systems WHERE id = ?", name_);
    return static_cast<std::int16_t>(q.integer(0));
}

void System::setManagementMode(std::int16_t mode) {
    session_->enter("System.ManagementMode=", name_);
    // Checked before any write, so a value such as 2 raises without touching the store.
    if (mode != kManagementOnNet && mode != kManagementOffNet)
        detail::raise(kErrInvalidValue, "Management mode " + std::to_string(mode) + " is not 0 or 1");
    auto& db = session_->db();
    db.write([&] {
        db.query("UPDATE systems SET management_mode = ? WHERE id = ?").bind(1, mode).bind(2, id_).run();
        // Zero changed rows means no row has this id, so the system was deleted; the raise comes
        // from inside the write.
        if (db.changes() == 0)
            detail::raise(kErrItemNotFound, "The system \"" + name_ + "\" no longer exists");
    });
}

void System::StartTransaction() {
    session_->enter("System.StartTransaction", name_);
    // Starts the outer write that the two methods below end; it makes no inWrite check of its own.
    session_->db().beginWrite();
}

void System::CommitTransaction() {
    session_->enter("System.CommitTransaction", name_);
    openTransaction(*session_, name_).commitWrite();
}

void System::CancelTransaction() {
    session_->enter("System.CancelTransaction", name_);
    openTransaction(*session_, name_).cancelWrite();
}

bool System::PulsedSetting() const {
    session_->enter("System.PulsedSetting", name_);
    // Per-session only: the flag lives in pulsedSystems and is never written to the database.
    return session_->pulsedSystems.count(id_) > 0;
}

void System::setPulsedSetting(bool value) {
    session_->enter("System.PulsedSetting=", name_);
    if (value)
        session_->pulsedSystems.insert(id_);
    else
        session_->pulsedSystems.erase(id_);
}

void System::InternetAction(std::int32_t action) {
    // The action is handed to enterPut; nothing else is done with it here.
    session_->enterPut("System.InternetAction", name_, action);
}

void System::PostOpenAction(std::int32_t action) {
    session_->enterPut("System.PostOpenAction", name_, action);
}

std::string System::XifFolder() const {
    if (auto text = session_->enter("System.XifFolder", name_))
        return *text;
    auto q = systemRow(*session_, id_, "SELECT xif_folder FROM systems WHERE id = ?", name_);
    return q.text(0);
}

void System::setXifFolder(const std::string& folder) {
    session_->enter("System.XifFolder=", name_);
    std::string text = folder;
    // Strips every trailing separator of either kind: "C:\Lon\import\" becomes "C:\Lon\import",
    // and a folder made only of separators becomes empty.
    while (!text.empty() && (text.back() == '\\' || text.back() == '/'))
        text.pop_back();
    auto& db = session_->db();
    db.write(
        [&] { db.query("UPDATE systems SET xif_folder = ? WHERE id = ?").bind(1, text).bind(2, id_).run(); });
}

std::shared_ptr<lns::Subsystems> System::Subsystems() {
    session_->enter("System.Subsystems", name_);
    // The db() result is dropped; the call is made only for its effect before the collection is
    // built. Parent 0 selects the top-level subsystems.
    session_->db();
    return std::make_shared<lns::Subsystems>(session_, id_, 0);
}

std::shared_ptr<lns::TemplateLibrary> System::TemplateLibrary() {
    session_->enter("System.TemplateLibrary", name_);
    session_->db();
    return std::make_shared<lns::TemplateLibrary>(session_, id_);
}

std::shared_ptr<lns::ComponentApps> System::ComponentApps() {
    session_->enter("System.ComponentApps", name_);
    session_->db();
    return std::make_shared<lns::ComponentApps>(session_, AppListOwner{AppListOwner::Kind::System, id_, 0});
}

std::shared_ptr<lns::NetworkServiceDevice> System::NetworkServiceDevice() {
    session_->enter("System.NetworkServiceDevice", name_);
    session_->db();
    return std::make_shared<lns::NetworkServiceDevice>(session_, id_);
}

// --- Systems ---

Systems::Systems(std::shared_ptr<detail::Session> session) : LnsObject(std::move(session)) {}

int Systems::Count() const {
    session_->enter("Systems.Count", "");
    // Counts every system in the store, open or not.
    auto q = session_->db().query("SELECT COUNT(*) FROM systems");
    q.step();
    return static_cast<int>(q.integer(0));
}

std::shared_ptr<System> Systems::Item(const std::string& name) const {
    session_->enterItem("Systems.Item", name);
    auto q = session_->db().query("SELECT id, name FROM systems WHERE name = ?");
    // The name must match a stored name; a miss raises through raiseNotFound.
    if (!q.bind(1, name).step())
        detail::raiseNotFound("Systems", "\"" + name + "\"");
    return std::make_shared<System>(session_, q.integer(0), q.text(1));
}

std::shared_ptr<System> Systems::Item(int position) const {
    session_->enterItem("Systems.Item", position);
    // Positions are 1-based over rows ordered by id: position 3 binds OFFSET 2. A position below 1
    // raises before any bind, since || stops there.
    auto q = session_->db().query("SELECT id, name FROM systems ORDER BY id LIMIT 1 OFFSET ?");
    if (position < 1 || !q.bind(1, position - 1).step())
        detail::raiseNotFound("Systems", "at position " + std::to_string(position));
    return std::make_shared<System>(session_, q.integer(0), q.text(1));
}

std::shared_ptr<System> Systems::Add(const std::string& name) {
    session_->enter("Systems.Add", name);
    if (name.empty())
        detail::raise(kErrInvalidValue, "A system needs a name");
    auto& db = session_->db();
    // Worked out before the write, so the write body holds only the duplicate check and the
    // insert.
    const std::string xifFolder = runtime::toWindowsPath(session_->server->lonWorksFolder() / kImportFolder);
    const auto id = db.write([&] {
        // A name already present raises kErrInvalidValue before anything is inserted.
        auto exists = db.query("SELECT 1 FROM systems WHERE name = ?");
        if (exists.bind(1, name).step())
            detail::raise(kErrInvalidValue, "A system named \"" + name + "\" exists already");
        // management_mode 1 is kManagementOffNet, so every new system starts OffNet.
        db.query("INSERT INTO systems(name, management_mode, xif_folder) VALUES(?, 1, ?)")
            .bind(1, name)
            .bind(2, xifFolder)
            .run();
        // The new row's id is the write's result and becomes the returned System's id.
        return db.lastInsertId();
    });
    return std::make_shared<System>(session_, id, name);
}

// --- Network service device ---

NetworkServiceDevice::NetworkServiceDevice(std::shared_ptr<detail::Session> session, std::int64_t systemId)
    : LnsObject(std::move(session)), systemId_(systemId) {}

std::shared_ptr<lns::NetworkInterface> NetworkServiceDevice::NetworkInterface() const {
    session_->enter("NetworkServiceDevice.NetworkInterface", "");
    auto q = session_->db().query("SELECT network_interface FROM systems WHERE id = ?");
    // A missing systems row and a null column both give nullptr here, with none of the
    // kErrItemNotFound raising that System uses.
    if (!q.bind(1, systemId_).step() || q.isNull(0))
        return nullptr;
    return std::make_shared<lns::NetworkInterface>(session_, q.text(0));
}

void NetworkServiceDevice::setNetworkInterface(std::shared_ptr<lns::NetworkInterface> networkInterface) {
    session_->enter("NetworkServiceDevice.NetworkInterface=", "");
    auto& db = session_->db();
    db.write([&] {
        auto q = db.query("UPDATE systems SET network_interface = ? WHERE id = ?");
        // The interface is stored by its Name(); a null pointer clears the column.
        if (networkInterface)
            q.bind(1, networkInterface->Name());
        else
            q.bindNull(1);
        q.bind(2, systemId_).run();
    });
}

} // namespace platform::lns
