#include "platform/registry/hive.h"

#include "platform/registry/registry.h"
#include "platform/runtime/database_files.h"
#include "platform/runtime/folder_access.h"
#include "platform/runtime/no_follow.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/platform_root.h"
#include "platform/runtime/sqlite_refusal.h"
#include "platform/runtime/stand_in_rule.h"

#include <memory>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace platform::registry::detail {

namespace {

constexpr const char* kErrorSource = "Registry";
// Marks a file as our hive, so that some other SQLite file placed at the
// hive's path is refused instead of being filled with our tables.
constexpr int kApplicationId = 0x57534852;
// Another process may hold the write lock for a moment; wait rather than fail.
constexpr int kBusyTimeoutMs = 15000;

constexpr const char* kRootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"};
constexpr const char* kLonWorksKey = "SOFTWARE\\LonWorks";
constexpr const char* kLonWorksPathValue = "LonWorks Path";

constexpr const char* kSchema = R"(
CREATE TABLE keys(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    parent INTEGER NOT NULL,
    name TEXT NOT NULL,
    lname TEXT NOT NULL,
    UNIQUE(parent, lname));
CREATE TABLE key_values(
    key INTEGER NOT NULL,
    name TEXT NOT NULL,
    lname TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY(key, lname));
)";

// True when nothing is stored at `file` yet: no file, or an empty one with
// no log of changes beside it.
bool holdsNothing(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal"}) {
        const std::filesystem::path part = file.string() + suffix;
        if (std::filesystem::exists(part, ec) && std::filesystem::file_size(part, ec) != 0)
            return false;
    }
    return true;
}

// True when a missing `file` could not be made: its folder takes no new file.
bool cannotBeMade(const std::filesystem::path& file) {
    std::error_code ec;
    return !std::filesystem::exists(file, ec) && runtime::folderIsReadOnly(file.parent_path());
}

} // namespace

std::string lowerName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<std::string_view> splitKeyPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto sep = path.find('\\');
        const auto part = path.substr(0, sep);
        if (!part.empty())
            parts.push_back(part);
        if (sep == std::string_view::npos)
            break;
        path.remove_prefix(sep + 1);
    }
    return parts;
}

// One prepared statement; every failure becomes the hive's PlatformError.
class Statement {
  public:
    Statement(const Hive& hive, const char* sql) : hive_(hive) {
        const int rc = sqlite3_prepare_v2(hive.db_, sql, -1, &stmt_, nullptr);
        if (rc != SQLITE_OK)
            hive_.fail(rc, sqlite3_errmsg(hive.db_));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value) {
        check(sqlite3_bind_int64(stmt_, index, value));
        return *this;
    }
    Statement& bind(int index, std::string_view text) {
        check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bindBlob(int index, const std::uint8_t* data, std::size_t size) {
        if (size == 0)
            check(sqlite3_bind_zeroblob(stmt_, index, 0));
        else
            check(sqlite3_bind_blob(stmt_, index, data, static_cast<int>(size), SQLITE_TRANSIENT));
        return *this;
    }

    // True while there is a row.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        hive_.fail(rc, sqlite3_errmsg(hive_.db_));
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
    }
    std::vector<std::uint8_t> blob(int column) const {
        const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
        const auto n = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
        return p ? std::vector<std::uint8_t>(p, p + n) : std::vector<std::uint8_t>();
    }

  private:
    void check(int rc) {
        if (rc != SQLITE_OK)
            hive_.fail(rc, sqlite3_errmsg(hive_.db_));
    }

    const Hive& hive_;
    sqlite3_stmt* stmt_ = nullptr;
};

Hive& Hive::current() {
    static std::unique_ptr<Hive> hive;
    static pid_t owner = 0;
    const auto file = hiveFile();
    if (hive && owner != getpid()) {
        // A connection must not be used across fork; the parent still owns
        // this one, so the child leaves it alone and opens its own.
        (void)hive.release();
    }
    if (!hive || hive->file() != file) {
        hive.reset();
        // A platform folder behind a link to a missing disk is named as
        // such, before the hive's folder would be made in its place.
        runtime::requireReachablePlatformFolder();
        hive.reset(new Hive(file));
        owner = getpid();
    }
    return *hive;
}

Hive::Hive(std::filesystem::path file) : file_(std::move(file)) {
    try {
        open();
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Hive::~Hive() {
    sqlite3_close(db_);
}

void Hive::open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec)
        throw runtime::PlatformError(kErrHiveFailed, kErrorSource,
                                     "The registry hive " + file_.string() +
                                         " cannot be created: " + ec.message());
    // A link would have the hive written into (or created as) the file it
    // names; SQLite refuses one too (NOFOLLOW), but says less.
    if (runtime::isSymbolicLink(file_))
        throw runtime::PlatformError(kErrHiveFailed, kErrorSource,
                                     "The registry hive " + file_.string() +
                                         " is a symbolic link, not a regular file, and is not opened");
    // SQLite opens the files beside the hive without following a link, and
    // says only that it cannot.
    for (const std::string_view suffix : runtime::kDatabaseSideFileSuffixes) {
        const std::filesystem::path side = file_.string() + std::string(suffix);
        if (runtime::isSymbolicLink(side))
            throw runtime::PlatformError(kErrHiveFailed, kErrorSource,
                                         "The registry hive " + file_.string() + " is not opened: \"" +
                                             side.string() +
                                             "\" is a symbolic link, not a regular file: nothing is "
                                             "written through it");
    }
    if (std::filesystem::exists(file_, ec) && !std::filesystem::is_regular_file(file_, ec))
        throw runtime::PlatformError(kErrHiveFailed, kErrorSource,
                                     "The registry hive " + file_.string() + " is not a file");
    // A hive not made yet where nothing may be written (a read-only folder,
    // a full disk) reads as a new one would; every change is refused.
    const bool empty = holdsNothing(file_);
    if (const char* refusal = cannotBeMade(file_) ? runtime::kWriteRefusedReadOnly : "";
        runtime::standsInMemory(empty, refusal)) {
        openStandIn(refusal);
        return;
    }
    try {
        openFile();
    } catch (const runtime::PlatformError&) {
        if (!empty || !runtime::standsInMemory(holdsNothing(file_), writeRefusal_ ? writeRefusal_ : ""))
            throw;
        sqlite3_close(db_);
        db_ = nullptr;
        openStandIn(writeRefusal_);
        return;
    }
    ensureFolders();
}

void Hive::openFile() {
    // A file we may not write is opened for reading by SQLite itself; a
    // missing one is created. NOFOLLOW refuses a link anywhere in the path,
    // and the folders on the way may be links: SQLite is given the path
    // with them resolved.
    const int rc =
        sqlite3_open_v2(runtime::withFolderResolved(file_).c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Opening writes only what first use needs, so a hive that is read-only,
    // or that another process is writing, can still be read.
    bool seeded = false;
    read([&] { seeded = isSeeded(); });
    if (!seeded)
        write([this] { seed(); });
}

// A hive in memory, seeded as a new file would be, in place of one that
// cannot be made; it takes no change, and a change is refused for
// `refusal`, the reason the file could not be made. Nothing is created in
// the platform folder.
void Hive::openStandIn(const char* refusal) {
    const int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);
    standInRefusal_ = refusal;
    write([this] { seed(); });
    exec("PRAGMA query_only = 1");
}

// True when the file is our hive with everything first use sets up.
bool Hive::isSeeded() {
    {
        Statement st(*this, "PRAGMA application_id");
        if (!st.step() || st.integer(0) != kApplicationId)
            return false;
    }
    for (const char* name : kRootNames)
        if (!root(name))
            return false;
    std::optional<KeyId> key = root("HKEY_LOCAL_MACHINE");
    for (const auto part : splitKeyPath(kLonWorksKey))
        if (!(key = child(*key, part)))
            return false;
    return value(*key, kLonWorksPathValue).has_value();
}

void Hive::ensureFolders() const {
    try {
        runtime::ensurePlatformFolders();
    } catch (const std::filesystem::filesystem_error& e) {
        throw runtime::PlatformError(kErrHiveFailed, kErrorSource,
                                     "The LonWorks folder cannot be created: " + std::string(e.what()));
    }
}

// Checks that the file is our hive (making it one when it is new and empty),
// then sets up what first use of the platform needs.
void Hive::seed() {
    std::int64_t applicationId = 0;
    {
        Statement st(*this, "PRAGMA application_id");
        if (st.step())
            applicationId = st.integer(0);
    }
    if (applicationId != kApplicationId) {
        Statement st(*this, "SELECT count(*) FROM sqlite_master");
        st.step();
        if (applicationId != 0 || st.integer(0) != 0)
            throw runtime::PlatformError(kErrHiveCorrupt, kErrorSource,
                                         "The file " + file_.string() + " is not a registry hive");
        exec(kSchema);
        exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    }
    for (const char* name : kRootNames) {
        Statement st(*this, "INSERT OR IGNORE INTO keys(parent, name, lname) VALUES(0, ?1, ?2)");
        st.bind(1, name).bind(2, lowerName(name)).step();
    }

    std::error_code ec;
    if (!standInRefusal_)
        ensureFolders();
    KeyId key = *root("HKEY_LOCAL_MACHINE");
    for (const auto part : splitKeyPath(kLonWorksKey)) {
        const auto existing = child(key, part);
        key = existing ? *existing : createChild(key, part);
    }
    if (!value(key, kLonWorksPathValue)) {
        const std::string folder = std::filesystem::absolute(runtime::lonWorksFolder(), ec).string();
        setValue(key, kLonWorksPathValue, REG_SZ, reinterpret_cast<const std::uint8_t*>(folder.data()),
                 folder.size());
    }
}

void Hive::fail(int rc, const std::string& what) const {
    const int primary = rc & 0xff;
    writeRefusal_ = nullptr;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw runtime::PlatformError(kErrHiveCorrupt, kErrorSource,
                                     "The registry hive " + file_.string() + " is damaged: " + what);
    const char* reason = db_ ? runtime::sqliteWriteRefusal(db_) : nullptr;
    if (standInRefusal_ && primary == SQLITE_READONLY)
        reason = standInRefusal_;
    writeRefusal_ = reason;
    if (reason)
        throw runtime::PlatformError(kErrHiveFailed, kErrorSource,
                                     "The registry hive " + file_.string() + " cannot be written: " + reason);
    throw runtime::PlatformError(kErrHiveFailed, kErrorSource,
                                 "The registry hive " + file_.string() + " cannot be used: " + what);
}

void Hive::exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const std::string what = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        fail(rc, what);
    }
}

namespace {

void runTransaction(const std::function<void(const char*)>& exec, sqlite3* db, const char* begin,
                    const std::function<void()>& work) {
    exec(begin);
    try {
        work();
        exec("COMMIT");
    } catch (...) {
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace

void Hive::read(const std::function<void()>& work) {
    runTransaction([this](const char* sql) { exec(sql); }, db_, "BEGIN", work);
}

void Hive::write(const std::function<void()>& work) {
    runTransaction([this](const char* sql) { exec(sql); }, db_, "BEGIN IMMEDIATE", work);
}

std::optional<KeyId> Hive::root(std::string_view rootName) {
    return child(0, rootName);
}

std::optional<KeyId> Hive::child(KeyId parent, std::string_view name) {
    Statement st(*this, "SELECT id FROM keys WHERE parent = ?1 AND lname = ?2");
    st.bind(1, parent).bind(2, lowerName(name));
    if (!st.step())
        return std::nullopt;
    return st.integer(0);
}

KeyId Hive::createChild(KeyId parent, std::string_view name) {
    Statement st(*this, "INSERT INTO keys(parent, name, lname) VALUES(?1, ?2, ?3)");
    st.bind(1, parent).bind(2, name).bind(3, lowerName(name)).step();
    return sqlite3_last_insert_rowid(db_);
}

bool Hive::exists(KeyId key) {
    Statement st(*this, "SELECT 1 FROM keys WHERE id = ?1");
    st.bind(1, key);
    return st.step();
}

bool Hive::isRoot(KeyId key) {
    Statement st(*this, "SELECT 1 FROM keys WHERE id = ?1 AND parent = 0");
    st.bind(1, key);
    return st.step();
}

bool Hive::hasChildren(KeyId key) {
    Statement st(*this, "SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1");
    st.bind(1, key);
    return st.step();
}

std::optional<std::string> Hive::childAt(KeyId parent, std::uint32_t index) {
    Statement st(*this, "SELECT name FROM keys WHERE parent = ?1 ORDER BY lname LIMIT 1 OFFSET ?2");
    st.bind(1, parent).bind(2, static_cast<std::int64_t>(index));
    if (!st.step())
        return std::nullopt;
    return st.text(0);
}

std::string Hive::keyPath(KeyId key) {
    std::string path;
    for (KeyId at = key; at != 0;) {
        Statement st(*this, "SELECT parent, name FROM keys WHERE id = ?1");
        st.bind(1, at);
        if (!st.step())
            break;
        path = path.empty() ? st.text(1) : st.text(1).append("\\").append(path);
        at = st.integer(0);
    }
    return path;
}

void Hive::removeKey(KeyId key) {
    Statement(*this, "DELETE FROM key_values WHERE key = ?1").bind(1, key).step();
    Statement(*this, "DELETE FROM keys WHERE id = ?1").bind(1, key).step();
}

std::optional<StoredValue> Hive::value(KeyId key, std::string_view name) {
    Statement st(*this, "SELECT type, data FROM key_values WHERE key = ?1 AND lname = ?2");
    st.bind(1, key).bind(2, lowerName(name));
    if (!st.step())
        return std::nullopt;
    return StoredValue{static_cast<std::uint32_t>(st.integer(0)), st.blob(1)};
}

void Hive::setValue(KeyId key, std::string_view name, std::uint32_t type, const std::uint8_t* data,
                    std::size_t size) {
    // An existing value keeps the spelling of its name.
    Statement st(*this, "INSERT INTO key_values(key, name, lname, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
                        "ON CONFLICT(key, lname) DO UPDATE SET type = excluded.type, data = excluded.data");
    st.bind(1, key).bind(2, name).bind(3, lowerName(name)).bind(4, static_cast<std::int64_t>(type));
    st.bindBlob(5, data, size).step();
}

bool Hive::removeValue(KeyId key, std::string_view name) {
    Statement st(*this, "DELETE FROM key_values WHERE key = ?1 AND lname = ?2");
    st.bind(1, key).bind(2, lowerName(name)).step();
    return sqlite3_changes(db_) > 0;
}

} // namespace platform::registry::detail
