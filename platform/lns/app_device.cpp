/*
 * Implements AppDevice on the session's database: each getter reads one column of the device's row
 * in devices by id_, and each change runs inside db.write. Most public methods first call
 * session_->enter with their call name, and getters such as Name return what enter gives back in
 * place of the database value. deviceRow raises kErrItemNotFound once the row is gone, so a
 * deleted device fails on its next use. Wink, Reset and SyncConfigProperties need the device
 * online and log themselves to device_calls, which calls() reads back.
 */
#include "platform/lns/app_device.h"

#include "platform/lns/interface.h"
#include "platform/lns/session.h"
#include "platform/lns/template_library.h"

namespace platform::lns {

namespace {

constexpr const char* kWink = "Wink";
constexpr const char* kReset = "Reset";
constexpr const char* kSync = "SyncConfigProperties";

// Only the six kState values pass; setState raises kErrInvalidValue for anything else, such as 5.
bool isKnownState(std::int16_t state) {
    switch (state) {
    case kStateUnconfigured:
    case kStateApplicationless:
    case kStateOnline:
    case kStateOffline:
    case kStateSoftOffline:
    case kStateConfigBypass:
        return true;
    default:
        return false;
    }
}

} // namespace

AppDevice::AppDevice(std::shared_ptr<detail::Session> session, std::int64_t id, std::string name)
    : LnsObject(std::move(session)), id_(id), name_(std::move(name)) {}

namespace {

// Returns the query already stepped onto the row, so callers read column 0 at once; no row raises
// kErrItemNotFound naming the device.
detail::Query deviceRow(const detail::Session& session, std::int64_t id, const char* sql,
                        const std::string& name) {
    auto q = session.db().query(sql);
    if (!q.bind(1, id).step())
        detail::raise(kErrItemNotFound, "The device \"" + name + "\" no longer exists");
    return q;
}

void requireOnline(const detail::Session& session, std::int64_t id, const std::string& name) {
    auto q = deviceRow(session, id, "SELECT state FROM devices WHERE id = ?", name);
    if (q.integer(0) != kStateOnline)
        detail::raise(kErrDeviceNotOnline, "The device \"" + name + "\" is not online");
}

} // namespace

std::string AppDevice::Name() const {
    // Returns name_ held since construction and never reads the database, so it still answers
    // after the row is gone.
    if (auto text = session_->enter("AppDevice.Name", name_))
        return *text;
    return name_;
}

std::string AppDevice::ProgramId() const {
    if (auto text = session_->enter("AppDevice.ProgramId", name_))
        return *text;
    return deviceRow(*session_, id_, "SELECT program_id FROM devices WHERE id = ?", name_).text(0);
}

std::string AppDevice::LogText() const {
    if (auto text = session_->enter("AppDevice.LogText", name_))
        return *text;
    auto& db = session_->db();
    std::int64_t subsystem =
        deviceRow(*session_, id_, "SELECT subsystem_id FROM devices WHERE id = ?", name_).integer(0);
    // Each step prepends a subsystem name: device "Pump" in "Floor1", whose parent is "Building"
    // with parent 0, gives "Building/Floor1/Pump". A missing subsystem row ends the walk with the
    // path built so far.
    std::string path = name_;
    // Walk up the nested subsystems; the depth bound guards a damaged file.
    for (int depth = 0; subsystem != 0 && depth < 64; ++depth) {
        auto q = db.query("SELECT name, parent_id FROM subsystems WHERE id = ?");
        if (!q.bind(1, subsystem).step())
            break;
        path.insert(0, q.text(0) + "/");
        subsystem = q.integer(1);
    }
    return path;
}

std::string AppDevice::NeuronId() const {
    if (auto text = session_->enter("AppDevice.NeuronId", name_))
        return *text;
    return deviceRow(*session_, id_, "SELECT neuron_id FROM devices WHERE id = ?", name_).text(0);
}

std::int16_t AppDevice::State() const {
    if (auto scripted = session_->enterNumber("AppDevice.State", name_))
        return static_cast<std::int16_t>(*scripted);
    return static_cast<std::int16_t>(
        deviceRow(*session_, id_, "SELECT state FROM devices WHERE id = ?", name_).integer(0));
}

void AppDevice::setState(std::int16_t state) {
    // Unlike the getters, this discards what enter returns and always goes on to the check and the
    // write.
    session_->enter("AppDevice.State=", name_);
    if (!isKnownState(state))
        detail::raise(kErrInvalidValue, "Device state " + std::to_string(state) + " is not valid");
    auto& db = session_->db();
    db.write([&] {
        db.query("UPDATE devices SET state = ? WHERE id = ?").bind(1, state).bind(2, id_).run();
        // No changed row means no device with id_, reported as kErrItemNotFound.
        if (db.changes() == 0)
            detail::raise(kErrItemNotFound, "The device \"" + name_ + "\" no longer exists");
    });
}

std::int16_t AppDevice::CommissionStatus() const {
    if (auto scripted = session_->enterNumber("AppDevice.CommissionStatus", name_))
        return static_cast<std::int16_t>(*scripted);
    // A nonzero commissioned gives 0 and zero gives 1, the reverse sense of Commissioned().
    return deviceRow(*session_, id_, "SELECT commissioned FROM devices WHERE id = ?", name_).integer(0) ? 0
                                                                                                        : 1;
}

bool AppDevice::Commissioned() const {
    // Commissioned and Test ignore what enter returns and always read the database.
    session_->enter("AppDevice.Commissioned", name_);
    return deviceRow(*session_, id_, "SELECT commissioned FROM devices WHERE id = ?", name_).integer(0) != 0;
}

bool AppDevice::Test() const {
    session_->enter("AppDevice.Test", name_);
    return deviceRow(*session_, id_, "SELECT test_failed FROM devices WHERE id = ?", name_).integer(0) != 0;
}

std::shared_ptr<lns::Interface> AppDevice::Interface() {
    session_->enter("AppDevice.Interface", name_);
    // Only confirms the row exists, so a deleted device raises kErrItemNotFound here rather than
    // yielding an interface.
    deviceRow(*session_, id_, "SELECT 1 FROM devices WHERE id = ?", name_);
    // The interface is keyed by owner kind Device and id_, not by the name.
    return std::make_shared<lns::Interface>(session_, InterfaceOwner{InterfaceOwner::Kind::Device, id_});
}

std::shared_ptr<lns::DeviceTemplate> AppDevice::DeviceTemplate() {
    session_->enter("AppDevice.DeviceTemplate", name_);
    // The inner join also finds nothing when template_id matches no template, so that case raises
    // the same error as a missing device.
    auto q =
        session_->db().query("SELECT t.id, t.name FROM devices d JOIN templates t ON t.id = d.template_id "
                             "WHERE d.id = ?");
    if (!q.bind(1, id_).step())
        detail::raise(kErrItemNotFound, "The device \"" + name_ + "\" has no device template");
    return std::make_shared<lns::DeviceTemplate>(session_, q.integer(0), q.text(1));
}

namespace {

void record(detail::Store& db, std::int64_t id, const char* operation, std::int32_t argument) {
    db.query("INSERT INTO device_calls(device_id, operation, argument) VALUES(?, ?, ?)")
        .bind(1, id)
        .bind(2, operation)
        .bind(3, argument)
        .run();
}

} // namespace

void AppDevice::Wink() {
    session_->enter("AppDevice.Wink", name_);
    auto& db = session_->db();
    db.write([&] {
        // The check runs before the record inside the write, so an offline device raises
        // kErrDeviceNotOnline and nothing is recorded.
        requireOnline(*session_, id_, name_);
        record(db, id_, kWink, 0);
    });
}

void AppDevice::Reset() {
    session_->enter("AppDevice.Reset", name_);
    auto& db = session_->db();
    db.write([&] {
        requireOnline(*session_, id_, name_);
        // Only this id's rows with output = 1 get default_value back; input rows keep their
        // values.
        db.query("UPDATE nvs SET value = default_value WHERE owner_kind = 0 AND owner_id = ? AND output = 1")
            .bind(1, id_)
            .run();
        record(db, id_, kReset, 0);
    });
}

void AppDevice::SyncConfigProperties(std::int32_t option) {
    session_->enter("AppDevice.SyncConfigProperties", name_);
    // The simulated device keeps its properties in the database already:
    // there is nothing to fetch, only the request to record.
    auto& db = session_->db();
    db.write([&] {
        requireOnline(*session_, id_, name_);
        record(db, id_, kSync, option);
    });
}

// These setters skip enter and any check; an unknown id updates no row and raises nothing.
void AppDevice::setCommissioned(bool commissioned) {
    auto& db = session_->db();
    db.write([&] {
        db.query("UPDATE devices SET commissioned = ? WHERE id = ?")
            .bind(1, commissioned ? 1 : 0)
            .bind(2, id_)
            .run();
    });
}

void AppDevice::setNeuronId(const std::string& neuronId) {
    auto& db = session_->db();
    db.write([&] {
        db.query("UPDATE devices SET neuron_id = ? WHERE id = ?").bind(1, neuronId).bind(2, id_).run();
    });
}

void AppDevice::setTest(bool failed) {
    auto& db = session_->db();
    db.write([&] {
        db.query("UPDATE devices SET test_failed = ? WHERE id = ?")
            .bind(1, failed ? 1 : 0)
            .bind(2, id_)
            .run();
    });
}

// Rows come back ordered by device_calls.id, with the argument column narrowed to int32.
std::vector<DeviceCall> AppDevice::calls() const {
    std::vector<DeviceCall> result;
    auto q =
        session_->db().query("SELECT operation, argument FROM device_calls WHERE device_id = ? ORDER BY id");
    q.bind(1, id_);
    while (q.step())
        result.push_back({q.text(0), static_cast<std::int32_t>(q.integer(1))});
    return result;
}

} // namespace platform::lns
