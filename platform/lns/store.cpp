#include "platform/lns/store.h"

#include "platform/lns/lns_errors.h"
#include "platform/lns/snapshot_rows.h"
#include "platform/lns/wal_check.h"
#include "platform/runtime/database_files.h"
#include "platform/runtime/file_kind.h"
#include "platform/runtime/folder_access.h"
#include "platform/runtime/no_follow.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/sqlite_refusal.h"
#include "platform/runtime/unfinished_files.h"
#include "platform/runtime/write_refusal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace platform::lns::detail {

namespace {

constexpr std::size_t kMaxAddresses = 256;
constexpr std::size_t kMaxPositionLists = 64;
constexpr const char* kNetworkFormat = "wshp-lns-network-1";
constexpr const char* kCatalogFormat = "wshp-lns-catalog-1";
// Its owner's only, as the databases made before.
constexpr mode_t kDatabaseMode = 0600;
// A database locked past the busy wait.
constexpr const char* kHeldByAnother = "another program holds it";

// Both kinds of database hold the format mark and component applications.
constexpr const char* kSharedSchema = R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE component_apps(
    id INTEGER PRIMARY KEY,
    owner_kind INTEGER NOT NULL,
    owner_id INTEGER NOT NULL,
    object_index INTEGER NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    prog_id TEXT NOT NULL,
    object_type INTEGER NOT NULL,
    command_id INTEGER NOT NULL DEFAULT 0,
    description TEXT NOT NULL DEFAULT '',
    version TEXT NOT NULL DEFAULT '',
    manufacturer_id TEXT NOT NULL DEFAULT '',
    default_action INTEGER NOT NULL DEFAULT 0);
)sql";

constexpr const char* kNetworkSchema = R"sql(
CREATE TABLE systems(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL COLLATE NOCASE UNIQUE,
    management_mode INTEGER NOT NULL DEFAULT 1,
    xif_folder TEXT NOT NULL DEFAULT '',
    network_interface TEXT);
CREATE TABLE subsystems(
    id INTEGER PRIMARY KEY,
    system_id INTEGER NOT NULL,
    parent_id INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL COLLATE NOCASE,
    UNIQUE(system_id, parent_id, name));
CREATE TABLE templates(
    id INTEGER PRIMARY KEY,
    system_id INTEGER NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    program_id TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    self_doc TEXT NOT NULL DEFAULT '',
    UNIQUE(system_id, name));
CREATE INDEX templates_program_id ON templates(system_id, program_id);
CREATE TABLE template_formats(
    template_id INTEGER NOT NULL,
    point TEXT NOT NULL COLLATE NOCASE,
    format_name TEXT NOT NULL,
    PRIMARY KEY(template_id, point));
CREATE TABLE devices(
    id INTEGER PRIMARY KEY,
    subsystem_id INTEGER NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    template_id INTEGER NOT NULL,
    program_id TEXT NOT NULL,
    state INTEGER NOT NULL DEFAULT 2,
    commissioned INTEGER NOT NULL DEFAULT 0,
    neuron_id TEXT NOT NULL DEFAULT '000000000000',
    test_failed INTEGER NOT NULL DEFAULT 0,
    UNIQUE(subsystem_id, name));
CREATE INDEX devices_template ON devices(template_id);
CREATE INDEX devices_subsystem ON devices(subsystem_id);
CREATE TABLE nvs(
    owner_kind INTEGER NOT NULL,
    owner_id INTEGER NOT NULL,
    idx INTEGER NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    output INTEGER NOT NULL,
    type TEXT NOT NULL,
    size INTEGER NOT NULL,
    self_doc TEXT NOT NULL,
    format_name TEXT NOT NULL DEFAULT 'RAW',
    value BLOB NOT NULL,
    default_value BLOB NOT NULL,
    UNIQUE(owner_kind, owner_id, name));
CREATE INDEX nvs_index ON nvs(owner_kind, owner_id, idx);
CREATE TABLE lmos(
    owner_kind INTEGER NOT NULL,
    owner_id INTEGER NOT NULL,
    idx INTEGER NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    profile_key INTEGER NOT NULL,
    mode INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(owner_kind, owner_id, idx));
CREATE TABLE cps(
    id INTEGER PRIMARY KEY,
    owner_kind INTEGER NOT NULL,
    owner_id INTEGER NOT NULL,
    type_name TEXT NOT NULL COLLATE NOCASE,
    lonmark_type TEXT NOT NULL,
    size INTEGER NOT NULL,
    scope_kind INTEGER NOT NULL,
    scope_object INTEGER NOT NULL,
    scope_nv TEXT NOT NULL COLLATE NOCASE,
    format_name TEXT NOT NULL DEFAULT 'RAW',
    value BLOB NOT NULL,
    default_value BLOB NOT NULL);
CREATE INDEX cps_owner ON cps(owner_kind, owner_id, scope_kind, scope_object, scope_nv);
CREATE INDEX component_apps_owner ON component_apps(owner_kind, owner_id, object_index, name);
CREATE TABLE device_calls(
    id INTEGER PRIMARY KEY,
    device_id INTEGER NOT NULL,
    operation TEXT NOT NULL,
    argument INTEGER NOT NULL);
CREATE INDEX device_calls_device ON device_calls(device_id);
)sql";

constexpr const char* kCatalogSchema = R"sql(
CREATE TABLE networks(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL COLLATE NOCASE UNIQUE,
    file TEXT NOT NULL);
CREATE TABLE network_interfaces(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL COLLATE NOCASE UNIQUE);
)sql";

const char* formatOf(Store::Kind kind) {
    return kind == Store::Kind::Network ? kNetworkFormat : kCatalogFormat;
}

std::string describe(const std::filesystem::path& file, const std::string& what) {
    return "The network database \"" + file.string() + "\" " + what;
}

[[noreturn]] void failFile(const std::filesystem::path& file, const std::string& what) {
    throw runtime::PlatformError(kErrDatabase, kLnsSource, describe(file, what));
}

// Opening never creates: a link at the name is let through to be refused
// as one (openConnection); anything else but a regular file (a folder, a
// named pipe, never opened and waited on) is named as what it is.
void requireExisting(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_symlink(file, ec) || std::filesystem::is_regular_file(file, ec))
        return;
    const std::string what = runtime::notARegularFile(file);
    failFile(file, what.empty() ? "does not exist" : what);
}

std::filesystem::path walFile(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

// Whether the file's WAL holds changes not yet written back into it.
bool walHoldsChanges(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path wal = walFile(file);
    return std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0;
}

// Whether SQLite can recover the WAL in place, through a shared-memory
// file it may write or make. Where it cannot, it reads the WAL in its own
// memory, as the last road below does.
bool logRecoverableInPlace(const std::filesystem::path& file) {
    const std::string sharedMemory = file.string() + "-shm";
    if (::access(sharedMemory.c_str(), F_OK) == 0)
        return ::access(sharedMemory.c_str(), W_OK) == 0;
    return !runtime::folderIsReadOnly(file.has_parent_path() ? file.parent_path() : ".");
}

// Whether a connection of another process has the database open: every
// connection that reads a WAL database holds a shared lock on one byte of
// its shared-memory file (SQLite's "dead man switch", past the lock slots),
// from its opening to its closing. A shared-memory file nobody holds is
// what a program that ended left.
bool sharedMemoryInUse(const std::filesystem::path& file) {
    constexpr off_t kConnectionsByte = 128;
    const int fd = ::open((file.string() + "-shm").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = kConnectionsByte;
    probe.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// Without what the WAL holds the values read would be old ones.
[[noreturn]] void failLog(const std::filesystem::path& file, const std::string& why) {
    failFile(file, "cannot be read: its latest changes, in \"" + walFile(file).string() +
                       "\", cannot be read: " + why);
}

// A name SQLite reads as a URI: the path with everything but plain
// characters escaped, so no '?' or '#' in a folder's name is taken for a
// query.
std::string uriPath(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// How a connection opens its database.
enum class Opening {
    Writing,
    // SQLite opens a file we may not write for reading by itself; this asks
    // for reading at once.
    Reading,
    // As a file nobody changes: no lock, no journal, no shared-memory file,
    // nothing written or created, and what the WAL holds is not seen.
    Immutable,
    // Reading what the WAL holds too, without a shared-memory file: the
    // WAL's index is kept in the connection's own memory, no lock is taken
    // and nothing is written back on close. Only where no shared-memory
    // file exists or can be made, so no other program is using the file.
    LogWithoutSharedMemory,
};

sqlite3* openConnection(const std::filesystem::path& file, Opening opening) {
    // A link at a database's name would have every change written into the
    // file it names; SQLite refuses it too (NOFOLLOW), but says less.
    if (runtime::isSymbolicLink(file))
        failFile(file, "is a symbolic link, not a regular file, and is not opened");
    // SQLite opens the files beside the database without following a link,
    // and says only that it cannot.
    for (const std::string_view suffix : runtime::kDatabaseSideFileSuffixes) {
        const std::filesystem::path companion = file.string() + std::string(suffix);
        if (runtime::isSymbolicLink(companion))
            failFile(file, "is not opened: \"" + companion.string() +
                               "\" is a symbolic link, not a regular file: nothing is written through it");
    }
    // NOFOLLOW refuses a link anywhere in the path; the folders on the way
    // may be links, so SQLite is given the path with them resolved.
    const std::filesystem::path resolved = runtime::withFolderResolved(file);
    int flags = opening == Opening::Writing ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    std::string name = resolved.string();
    if (opening == Opening::Immutable || opening == Opening::LogWithoutSharedMemory) {
        flags |= SQLITE_OPEN_URI;
        name = uriPath(resolved) + (opening == Opening::Immutable ? "?immutable=1" : "?vfs=unix-none");
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK && opening == Opening::LogWithoutSharedMemory) {
        // Exclusive locking mode before the first read is what keeps the
        // WAL's index out of a shared-memory file; the VFS takes no lock.
        // A checkpoint on close would write the database.
        rc = sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        failFile(file, "cannot be opened: " + message);
    }
    sqlite3_busy_timeout(db, 10000);
    sqlite3_extended_result_codes(db, 1);
    return db;
}

// A read that failed for want of writing: the shared-memory file or the WAL
// could not be made, or not grown; or, where the shared-memory file may not
// be written, one a killed writer left that no longer matches the log:
// SQLite cannot set it right there, and gives up retrying ("locking
// protocol").
bool failedForWriting(int rc, bool logRecoverableInPlace) {
    switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
        return true;
    case SQLITE_PROTOCOL:
        return !logRecoverableInPlace;
    default:
        return false;
    }
}

// Reads the format mark; SQLITE_OK when it is `expected`. A damaged or
// foreign file is refused here, before anything writes to it.
int checkFormat(sqlite3* db, const std::filesystem::path& file, const char* expected) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key = 'format'", -1, &stmt, nullptr);
    std::string format;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        // A damaged file may hold NULL where the mark belongs.
        const auto* mark = rc == SQLITE_ROW ? sqlite3_column_text(stmt, 0) : nullptr;
        if (mark)
            format = reinterpret_cast<const char*>(mark);
    }
    sqlite3_finalize(stmt);
    if (format == expected)
        return SQLITE_OK;
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
        failFile(file, "is damaged or not a database");
    if ((rc & 0xff) == SQLITE_BUSY)
        failFile(file, std::string("cannot be read: ") + kHeldByAnother + " (" + sqlite3_errmsg(db) + ")");
    // No format mark (SQLITE_ERROR: no meta table) is a foreign file; any
    // other failure (a folder or file we may not write, a full disk) is the
    // system's.
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE || (rc & 0xff) == SQLITE_ERROR)
        failFile(file, "is not a network database of this program");
    return rc;
}

[[noreturn]] void failCreation(const std::filesystem::path& file, int error) {
    const std::string what = std::string("cannot be created: ") + std::strerror(error);
    if (const char* refusal = runtime::writeRefusalFor(error))
        throw WriteRefused(file, what, refusal);
    failFile(file, what);
}

// Gives the finished temporary file the database's name without replacing
// anything but an empty file.
void publish(const std::filesystem::path& temp, const std::filesystem::path& file) {
    if (::link(temp.c_str(), file.c_str()) == 0)
        return;
    const int error = errno;
    if (error == EEXIST) {
        if (!Store::notYetCreated(file))
            failFile(file, "exists already");
    } else if (error != EPERM && error != EOPNOTSUPP && error != EXDEV) {
        failCreation(file, error);
    }
    // An empty leftover, or a file system without hard links.
    if (std::rename(temp.c_str(), file.c_str()) != 0)
        failCreation(file, errno);
}

} // namespace

// --- Query ---

Query::Query(Store& store, sqlite3_stmt* stmt) : store_(store), stmt_(stmt) {}

Query::~Query() {
    if (!stmt_)
        return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

Query& Query::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Query& Query::bind(int index, const std::string& value) {
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Query& Query::bind(int index, std::string_view value) {
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Query& Query::bind(int index, const codecs::Bytes& value) {
    // A zero-length blob must still be a blob, not NULL.
    static const std::uint8_t empty = 0;
    sqlite3_bind_blob(stmt_, index, value.empty() ? &empty : value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

Query& Query::bindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}

bool Query::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    store_.fail("query failed");
}

void Query::run() {
    while (step()) {
    }
}

std::int64_t Query::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Query::text(int column) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

codecs::Bytes Query::blob(int column) const {
    auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    int n = sqlite3_column_bytes(stmt_, column);
    return p ? codecs::Bytes(p, p + n) : codecs::Bytes();
}

bool Query::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// --- Store ---

Store::Store(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {
    // What ends a kept position list on this connection: a row of a listed
    // table inserted or deleted, or a write taken back (its inserts and
    // deletes were counted, but the list may have been made in between).
    sqlite3_update_hook(
        db_,
        [](void* self, int operation, const char*, const char* table, sqlite3_int64) {
            if (operation == SQLITE_UPDATE)
                return;
            auto* store = static_cast<Store*>(self);
            for (const auto& listed : store->listedTables_)
                if (sqlite3_stricmp(listed.c_str(), table) == 0) {
                    ++store->membershipChanges_;
                    return;
                }
        },
        this);
    sqlite3_rollback_hook(
        db_, [](void* self) { ++static_cast<Store*>(self)->membershipChanges_; }, this);
}

Store::~Store() {
    for (auto& [sql, stmt] : statements_)
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

std::shared_ptr<Store> Store::openExisting(const std::filesystem::path& file, Kind kind) {
    requireExisting(file);
    // Reading needs no write, but reading a WAL database makes its
    // shared-memory file. Where that cannot be written (a read-only file or
    // folder, a full disk) a reading connection is tried, and last one that
    // makes nothing; its writes are refused with the reason found here.
    // That last one must still see what the WAL holds (a copy of the folder
    // taken while a program had the database open, without its
    // shared-memory file): those are acknowledged writes, and the file alone
    // holds the values from before them.
    const char* refusal = nullptr;
    std::string firstFailure;
    const bool logHoldsChanges = walHoldsChanges(file);
    const bool recoverableInPlace = logRecoverableInPlace(file);
    // SQLite reads the WAL by its own rules wherever it is read: what a
    // killed writer leaves answers the last commit, as in a folder that may
    // be written. A file at its name that is no log at all stands for
    // changes that are gone; SQLite reads it as an empty log, which is sound
    // only where it can reset it. A full disk is found on the last road.
    bool logChecked = false;
    const auto checkLog = [&] {
        if (const auto why = unreadableLog(walFile(file)))
            failLog(file, *why);
        logChecked = true;
    };
    if (logHoldsChanges && !recoverableInPlace)
        checkLog();
    // After "locking protocol" the reading road would take the same
    // shared-memory file and retry as long again. Where the log cannot be
    // recovered in place and no program has the database open, SQLite could
    // only give up on a shared-memory file a killed writer left out of step
    // with the log, after seconds of retries: the log is read in the
    // connection's own memory at once, and nothing may be written.
    std::vector<Opening> roads = {Opening::Writing, Opening::Reading,
                                  logHoldsChanges ? Opening::LogWithoutSharedMemory : Opening::Immutable};
    if (logHoldsChanges && !recoverableInPlace && !sharedMemoryInUse(file)) {
        roads = {Opening::LogWithoutSharedMemory};
        refusal = runtime::kWriteRefusedReadOnly;
    }
    bool sharedMemoryOutOfStep = false;
    for (const Opening opening : roads) {
        if (opening == Opening::Reading && sharedMemoryOutOfStep)
            continue;
        if (opening == Opening::LogWithoutSharedMemory && !logChecked)
            checkLog();
        std::shared_ptr<Store> store(new Store(openConnection(file, opening), file));
        const int rc = checkFormat(store->db_, file, formatOf(kind));
        if (rc == SQLITE_OK) {
            // A file we may not write is opened for reading by SQLite itself.
            if (!refusal && sqlite3_db_readonly(store->db_, "main") == 1)
                refusal = runtime::kWriteRefusedReadOnly;
            store->refusal_ = refusal ? refusal : "";
            store->exec("PRAGMA foreign_keys = OFF");
            if (!refusal) {
                store->exec("PRAGMA journal_mode = WAL");
                store->exec("PRAGMA synchronous = NORMAL");
            }
            return store;
        }
        if (firstFailure.empty())
            firstFailure = sqlite3_errmsg(store->db_);
        if (!failedForWriting(rc, recoverableInPlace))
            break;
        sharedMemoryOutOfStep = (rc & 0xff) == SQLITE_PROTOCOL;
        if (!refusal) {
            const char* reason = runtime::sqliteWriteRefusal(store->db_);
            refusal = reason ? reason : runtime::kWriteRefusedReadOnly;
        }
        if (opening == Opening::LogWithoutSharedMemory)
            failLog(file, sqlite3_errmsg(store->db_));
    }
    failFile(file, "cannot be read: " + firstFailure);
}

std::shared_ptr<Store> Store::openInMemory(const std::filesystem::path& file, Kind kind) {
    requireExisting(file);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        failFile(file, "cannot be copied into memory");
    }
    std::shared_ptr<Store> store(new Store(db, file));
    {
        // Immutable, taking no lock and making no shared-memory file, unless
        // the file's WAL holds changes: only an ordinary reading connection
        // sees those.
        Store source(openConnection(file, walHoldsChanges(file) ? Opening::Reading : Opening::Immutable),
                     file);
        sqlite3_backup* backup = sqlite3_backup_init(db, "main", source.db_, "main");
        const int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(db);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
                failFile(file, "is damaged or not a database");
            failFile(file, std::string("cannot be read: ") + sqlite3_errstr(rc));
        }
    }
    if (checkFormat(db, file, formatOf(kind)) != SQLITE_OK)
        failFile(file, std::string("cannot be read: ") + sqlite3_errmsg(db));
    store->exec("PRAGMA foreign_keys = OFF");
    return store;
}

std::shared_ptr<Store> Store::createNew(const std::filesystem::path& file, Kind kind,
                                        const std::function<void(Store&)>& fill) {
    if (!notYetCreated(file))
        failFile(file, "exists already");
    {
        UnfinishedDatabase database(file, kind, fill);
        database.publish();
    }
    return openExisting(file, kind);
}

void Store::fillNew(Kind kind, const std::function<void(Store&)>& fill) {
    write([&] {
        exec(kSharedSchema);
        exec(kind == Kind::Network ? kNetworkSchema : kCatalogSchema);
        query("INSERT INTO meta(key, value) VALUES('format', ?)").bind(1, formatOf(kind)).run();
        if (fill)
            fill(*this);
    });
}

std::shared_ptr<Store> Store::createStandIn(const std::filesystem::path& file, Kind kind,
                                            const std::function<void(Store&)>& fill,
                                            const std::string& refusal) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        failFile(file, "cannot be made in memory");
    }
    sqlite3_extended_result_codes(db, 1);
    std::shared_ptr<Store> store(new Store(db, file));
    store->fillNew(kind, fill);
    // From here on every change is refused, for the reason the file could
    // not be made.
    store->exec("PRAGMA query_only = 1");
    store->refusal_ = refusal;
    return store;
}

bool Store::notYetCreated(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (!std::filesystem::exists(status))
        return true;
    return std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, ec) == 0 && !ec;
}

Query Store::query(const char* sql) {
    // The address alone is not enough: a text built at run time may reuse
    // the address of another one.
    if (auto at = byAddress_.find(sql);
        at != byAddress_.end() && std::strcmp(sqlite3_sql(at->second), sql) == 0)
        return Query(*this, at->second);
    auto it = statements_.find(std::string_view(sql));
    if (it == statements_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            fail("cannot prepare a query");
        it = statements_.emplace(sql, stmt).first;
    }
    // Texts built at run time bring new addresses; keep the table small.
    if (byAddress_.size() >= kMaxAddresses)
        byAddress_.clear();
    byAddress_[sql] = it->second;
    return Query(*this, it->second);
}

void Store::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("statement failed");
}

sqlite3_stmt* Store::controlStatement(const char* sql) {
    auto it = statements_.find(std::string_view(sql));
    if (it == statements_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            return nullptr;
        it = statements_.emplace(sql, stmt).first;
    }
    return it->second;
}

bool Store::tryControl(const char* sql) {
    sqlite3_stmt* stmt = controlStatement(sql);
    if (!stmt)
        return false;
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

void Store::control(const char* sql) {
    sqlite3_stmt* stmt = controlStatement(sql);
    if (!stmt)
        fail("statement failed");
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        // The message is read before the reset, which may replace it.
        try {
            fail("statement failed");
        } catch (...) {
            sqlite3_reset(stmt);
            throw;
        }
    }
    sqlite3_reset(stmt);
}

void Store::beginRead() {
    if (readDepth_ == 0 && depth_ == 0) {
        // Deferred: the snapshot is taken by the first read.
        control("BEGIN");
        readOpen_ = true;
    }
    ++readDepth_;
}

void Store::endRead() {
    if (readDepth_ > 0 && --readDepth_ == 0)
        endSnapshot();
}

void Store::endSnapshot() {
    if (!readOpen_)
        return;
    readOpen_ = false;
    if (snapshotRows_)
        snapshotRows_->clear();
    if (!tryControl("COMMIT"))
        tryControl("ROLLBACK");
}

void Store::resumeSnapshot() {
    // Best effort: without a snapshot the reads still run, one by one.
    if (readDepth_ > 0 && tryControl("BEGIN"))
        readOpen_ = true;
}

SnapshotRows* Store::snapshotRows() {
    if (!readOpen_ || depth_ > 0)
        return nullptr;
    if (!snapshotRows_)
        snapshotRows_ = std::make_unique<SnapshotRows>();
    return snapshotRows_.get();
}

Store::Membership Store::membership() {
    auto q = query("PRAGMA data_version");
    q.step();
    return {q.integer(0), membershipChanges_};
}

void Store::begin() {
    if (depth_++ == 0) {
        try {
            // A write never runs on an old snapshot: another program may
            // have written since it was taken.
            endSnapshot();
            control("BEGIN IMMEDIATE");
        } catch (...) {
            depth_ = 0;
            resumeSnapshot();
            throw;
        }
    }
}

void Store::commit() {
    if (--depth_ == 0) {
        try {
            control("COMMIT");
        } catch (...) {
            tryControl("ROLLBACK");
            resumeSnapshot();
            throw;
        }
        resumeSnapshot();
    }
}

void Store::rollback() {
    if (--depth_ == 0) {
        tryControl("ROLLBACK");
        resumeSnapshot();
    }
}

void Store::commitWrite() {
    if (depth_ > 0)
        commit();
}

void Store::cancelWrite() {
    if (depth_ > 0)
        rollback();
}

const std::vector<std::int64_t>* Store::positions(const char* table, const char* sql, std::int64_t owner) {
    if (std::find(listedTables_.begin(), listedTables_.end(), table) == listedTables_.end()) {
        // Its inserts and deletes are counted from its first list on.
        listedTables_.emplace_back(table);
    }
    const auto membership = this->membership();
    const auto key = std::make_pair(sql, owner);
    auto it = positions_.find(key);
    if (it == positions_.end()) {
        // Lists of a database that changed since are useless: keep the memo small.
        if (positions_.size() >= kMaxPositionLists)
            positions_.clear();
        positions_[key].membership = membership;
        return nullptr;
    }
    auto& list = it->second;
    if (list.membership != membership) {
        // The ids' memory stays for the list made next.
        list.membership = membership;
        list.made = false;
        return nullptr;
    }
    if (!list.made) {
        // Made in place; a read that fails leaves it to be made again.
        list.ids.clear();
        auto q = query(sql);
        q.bind(1, owner);
        while (q.step())
            list.ids.push_back(q.integer(0));
        list.made = true;
    }
    return &list.ids;
}

std::int64_t Store::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Store::changes() const {
    return sqlite3_changes(db_);
}

void Store::fail(const std::string& what) const {
    // A refused write names its reason; on a connection that only reads,
    // the reason it could not be opened for writing.
    if (const char* reason = runtime::sqliteWriteRefusal(db_)) {
        const std::string refusal = refusal_.empty() ? reason : refusal_;
        throw WriteRefused(file_, "cannot be written: " + refusal, refusal);
    }
    // Past the busy wait: the user is told who stands in the way.
    if ((sqlite3_extended_errcode(db_) & 0xff) == SQLITE_BUSY)
        failFile(file_, what + ": " + kHeldByAnother + " (" + sqlite3_errmsg(db_) + ")");
    failFile(file_, what + ": " + sqlite3_errmsg(db_));
}

WriteRefused::WriteRefused(const std::filesystem::path& file, std::string failure, std::string refusal)
    : runtime::PlatformError(kErrDatabase, kLnsSource, describe(file, failure)), failure(std::move(failure)),
      refusal(std::move(refusal)) {}

// --- UnfinishedDatabase ---

namespace {

// `e` with the unfinished file's path in its description replaced by the
// database's own: the user knows the one, never the other.
[[noreturn]] void raiseNaming(const runtime::PlatformError& e, const std::filesystem::path& unfinished,
                              const std::filesystem::path& file) {
    std::string description = e.description;
    const std::string from = unfinished.string();
    for (auto at = description.find(from); at != std::string::npos;
         at = description.find(from, at + file.string().size()))
        description.replace(at, from.size(), file.string());
    throw runtime::PlatformError(e.number, e.source, description);
}

} // namespace

namespace {

// The empty unfinished file a database at `file` is built in.
runtime::UnfinishedFile unfinishedDatabaseFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.has_parent_path() ? file.parent_path() : ".", ec);
    // A database is built here: what killed creations left here goes first.
    runtime::removeAbandonedUnfinishedFiles(file);
    auto unfinished = runtime::UnfinishedFile::makeEmpty(file, kDatabaseMode);
    // No file can be made for it here: as good as a folder that may not be
    // written.
    if (!unfinished.made())
        throw WriteRefused(file, "cannot be created: " + unfinished.failure(), unfinished.failure());
    return unfinished;
}

} // namespace

UnfinishedDatabase::UnfinishedDatabase(std::filesystem::path file, Store::Kind kind,
                                       const std::function<void(Store&)>& fill)
    : file_(std::move(file)), unfinished_(unfinishedDatabaseFile(file_)) {
    build([&](const std::filesystem::path& building) {
        Store store(openConnection(building, Opening::Writing), building);
        store.fillNew(kind, fill);
    });
}

UnfinishedDatabase::~UnfinishedDatabase() = default;

void UnfinishedDatabase::build(const std::function<void(const std::filesystem::path&)>& fn) {
    const std::filesystem::path& building = unfinished_.file();
    try {
        fn(building);
        // Its changes must be in the file itself: a WAL that could not be
        // written back would be left behind without its database.
        if (walHoldsChanges(building))
            failFile(building, "cannot be created: its changes could not be written back");
    } catch (const WriteRefused& e) {
        throw WriteRefused(file_, e.failure, e.refusal);
    } catch (const runtime::PlatformError& e) {
        raiseNaming(e, building, file_);
    }
}

void UnfinishedDatabase::publish() {
    // Closed: the file is complete and its journal gone. The unfinished
    // name, where a link gave it the new one, goes with this object.
    detail::publish(unfinished_.file(), file_);
}

} // namespace platform::lns::detail
