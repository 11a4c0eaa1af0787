/*
 * Measures what reading one device's points costs SQLite alone. The constructor finds the
 * network's database file through the catalog, looks up the device id, prepares every statement
 * once and lists the device's variable names and property ids. readAllAtOnce then steps the two
 * per-device statements, while readPointByPoint steps one keyed look-up per listed name or id.
 * Both wrap their reads in BEGIN and COMMIT and reset bytes_ before counting. The connection and
 * statements belong to the object and are finalized and closed in the destructor.
 */
#include "bench/device/read_floor.h"

#include <sqlite3.h>
#include <stdexcept>

namespace bench_support {

namespace {

// Opens read-only without SQLite's connection mutex, so the connection serves one thread; the
// handle sqlite3_open_v2 can give back on failure is closed before throwing.
sqlite3* openReadOnly(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    return db;
}

// Copies the column with its byte length, so embedded zero bytes are kept; a NULL column gives an
// empty string.
std::string text(sqlite3_stmt* stmt, int column) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

} // namespace

ReadFloor::ReadFloor(const std::filesystem::path& root, const std::string& network,
                     const std::string& device) {
    // The list of networks names the database file, relative to the root.
    sqlite3* catalog = openReadOnly(root / "LonWorks" / "db" / "networks.sqlite");
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(catalog, "SELECT file FROM networks WHERE name = ?", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, network.c_str(), -1, SQLITE_TRANSIENT);
    std::filesystem::path file;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        file = text(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(catalog);
    // A network with no row, or a NULL file column, leaves file empty and throws here.
    if (file.empty())
        throw std::runtime_error("no network " + network);
    // A relative file name is resolved against root, not the working directory.
    db_ = openReadOnly(file.is_absolute() ? file : root / file);

    stmt = prepare("SELECT id FROM devices WHERE name = ?");
    sqlite3_bind_text(stmt, 1, device.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        throw std::runtime_error("no device " + device);
    deviceId_ = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);

    // The per-device statements begin with a name or id column, so their format name and value
    // start at column 1 for readRow; the one-point statements start at column 0.
    allVariables_ = prepare("SELECT name, format_name, value FROM nvs WHERE owner_kind = 0 AND owner_id = ?");
    allProperties_ = prepare("SELECT id, format_name, value FROM cps WHERE owner_kind = 0 AND owner_id = ?");
    oneVariable_ =
        prepare("SELECT format_name, value FROM nvs WHERE owner_kind = 0 AND owner_id = ? AND name = ?");
    oneProperty_ = prepare("SELECT format_name, value FROM cps WHERE id = ?");
    begin_ = prepare("BEGIN");
    commit_ = prepare("COMMIT");

    // The names and ids are gathered here, outside any timed read, so readPointByPoint walks a
    // fixed list; the reset lets the first timed step start the statement afresh.
    sqlite3_bind_int64(allVariables_, 1, deviceId_);
    while (sqlite3_step(allVariables_) == SQLITE_ROW)
        variableNames_.push_back(text(allVariables_, 0));
    sqlite3_reset(allVariables_);
    sqlite3_bind_int64(allProperties_, 1, deviceId_);
    while (sqlite3_step(allProperties_) == SQLITE_ROW)
        propertyIds_.push_back(sqlite3_column_int64(allProperties_, 0));
    sqlite3_reset(allProperties_);
}

ReadFloor::~ReadFloor() {
    for (auto* stmt : {allVariables_, allProperties_, oneVariable_, oneProperty_, begin_, commit_})
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

sqlite3_stmt* ReadFloor::prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement is kept and reused many times.
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    return stmt;
}

void ReadFloor::run(sqlite3_stmt* stmt) {
    // Resetting before the check lets BEGIN or COMMIT be stepped again even after a failure.
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db_));
}

std::size_t ReadFloor::readRow(sqlite3_stmt* stmt, int firstColumn) {
    // What SQLite hands a reader: each value's text and bytes, readable
    // until the next step. What a reader adds by keeping them (a copy each)
    // is its own share, not the database's.
    const bool whole = sqlite3_column_text(stmt, firstColumn) && sqlite3_column_blob(stmt, firstColumn + 1);
    return whole ? static_cast<std::size_t>(sqlite3_column_bytes(stmt, firstColumn)) +
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt, firstColumn + 1))
                 : 0;
}

std::size_t ReadFloor::readAllAtOnce() {
    run(begin_);
    std::size_t n = 0;
    bytes_ = 0;
    for (auto* stmt : {allVariables_, allProperties_}) {
        sqlite3_bind_int64(stmt, 1, deviceId_);
        // n counts every row of both statements, so the result is the device's variables plus its
        // properties.
        for (; sqlite3_step(stmt) == SQLITE_ROW; ++n)
            bytes_ += readRow(stmt, 1);
        sqlite3_reset(stmt);
    }
    run(commit_);
    return n;
}

std::size_t ReadFloor::readPointByPoint() {
    run(begin_);
    std::size_t n = 0;
    bytes_ = 0;
    for (const auto& name : variableNames_) {
        sqlite3_bind_int64(oneVariable_, 1, deviceId_);
        // SQLITE_STATIC makes SQLite use the text without copying it, and name stays in
        // variableNames_ through the step and reset.
        sqlite3_bind_text(oneVariable_, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        // A name or id no longer found adds nothing, so the result can fall below the counts the
        // constructor listed.
        if (sqlite3_step(oneVariable_) == SQLITE_ROW) {
            bytes_ += readRow(oneVariable_, 0);
            ++n;
        }
        sqlite3_reset(oneVariable_);
    }
    for (auto id : propertyIds_) {
        sqlite3_bind_int64(oneProperty_, 1, id);
        if (sqlite3_step(oneProperty_) == SQLITE_ROW) {
            bytes_ += readRow(oneProperty_, 0);
            ++n;
        }
        sqlite3_reset(oneProperty_);
    }
    run(commit_);
    return n;
}

} // namespace bench_support
