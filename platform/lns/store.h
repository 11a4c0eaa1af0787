#pragma once
// Internal: one SQLite connection to a network database or to the list of
// networks. Statements are prepared once per connection; every change runs
// in one transaction (BEGIN IMMEDIATE), so another process writing the same
// file waits for it instead of losing an update.

#include "platform/lns/codecs/value_codec.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/unfinished_files.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::lns::detail {

class SnapshotRows;
class Store;

// A change or a creation refused for want of writing: the file or its
// folder may not be written, the disk is full, or the folder its
// unfinished files are made in cannot be. `refusal` says which, in the
// words the user is shown; the description names the file too.
struct WriteRefused : runtime::PlatformError {
    WriteRefused(const std::filesystem::path& file, std::string failure, std::string refusal);
    std::string failure; // what failed, after the file's name
    std::string refusal; // why
};

// A prepared statement in use; resets it when it goes.
class Query {
  public:
    Query(Store& store, sqlite3_stmt* stmt);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    Query(Query&& other) noexcept : store_(other.store_), stmt_(other.stmt_) { other.stmt_ = nullptr; }

    Query& bind(int index, std::int64_t value);
    Query& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Query& bind(int index, const std::string& value);
    Query& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Query& bind(int index, std::string_view value);
    Query& bind(int index, const codecs::Bytes& value);
    Query& bindNull(int index);

    // True while there is a row.
    bool step();
    // Runs a statement that returns no rows.
    void run();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    codecs::Bytes blob(int column) const;
    bool isNull(int column) const;

  private:
    Store& store_;
    sqlite3_stmt* stmt_;
};

class Store {
  public:
    enum class Kind { Network, Catalog };

    // Opens an existing file (never creating it). A file that is not a
    // database of this kind raises kErrDatabase naming it, without writing
    // to it. A file that can be read but not written (read-only, in a
    // read-only folder, on a full disk) is opened for reading; its writes
    // are refused naming the file and the reason.
    static std::shared_ptr<Store> openExisting(const std::filesystem::path& file, Kind kind);
    // A private copy of an existing file in memory, for a program that has
    // the database to itself and throws its changes away (a fuzz target): it
    // reads and writes like openExisting's store, but without a lock, a
    // journal file or a system call, and nothing it changes ever reaches the
    // file, which is read once here and created nowhere. Never for the
    // programs' own databases: another connection does not see its changes.
    static std::shared_ptr<Store> openInMemory(const std::filesystem::path& file, Kind kind);
    // Creates a new file with the schema of the kind and what `fill` writes,
    // complete or not at all: it is built among the folder's unfinished
    // files and then takes its name (UnfinishedDatabase), so an interrupted
    // creation leaves no half file. An empty file at the name (what an
    // interrupted creation of old left) is replaced; any other existing
    // file is refused. A creation refused for want of writing raises
    // WriteRefused.
    static std::shared_ptr<Store> createNew(const std::filesystem::path& file, Kind kind,
                                            const std::function<void(Store&)>& fill = {});
    // In place of a file that cannot be made (see runtime/stand_in_rule.h):
    // the database createNew would make, in memory. It reads as that file
    // would; every change is refused naming `file` and `refusal`, and
    // nothing is ever written anywhere.
    static std::shared_ptr<Store> createStandIn(const std::filesystem::path& file, Kind kind,
                                                const std::function<void(Store&)>& fill,
                                                const std::string& refusal);
    // No file, or an empty one: nothing has been created there yet.
    static bool notYetCreated(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    Query query(const char* sql);
    void exec(const char* sql);

    // Runs fn inside one write transaction; rolls back when it throws.
    template <class Fn> auto write(Fn&& fn) {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(fn())>) {
                fn();
                commit();
            } else {
                auto result = fn();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    // A write transaction held across many changes (System's
    // StartTransaction): writes inside it join it. Every begin needs its
    // commit or its cancel; a cancel takes back everything since the begin.
    void beginWrite() { begin(); }
    void commitWrite();
    void cancelWrite();
    bool inWrite() const { return depth_ > 0; }

    // A read transaction held across many reads (see read_scope.h); nests.
    // A write inside it ends the snapshot, runs in its own write transaction
    // and starts a new snapshot, so the writes of others are never lost and
    // this connection's reads see its own writes.
    void beginRead();
    void endRead();

    // The point rows of the read snapshot held now (snapshot_rows.h); null
    // while none is held (outside a read scope, inside a write).
    SnapshotRows* snapshotRows();

    // The row ids of one list in position order (the devices of a
    // subsystem, ...), made by running `sql`, which takes `owner` as its one
    // parameter and yields, in order, ids of rows of `table` chosen by
    // values no write changes after the insert. The list is kept until a
    // row of `table` is inserted or deleted here, a write here is rolled
    // back, or another connection commits anything: a write that changes
    // no membership (a device's state, a value) keeps it, so a walk or a
    // look-up by position costs one step, not a walk over every row before
    // it. Null the first time the list is asked for after a change: one
    // look-up alone is cheaper without making the list. Valid until the
    // next call.
    const std::vector<std::int64_t>* positions(const char* table, const char* sql, std::int64_t owner);

    std::int64_t lastInsertId() const;
    int changes() const;
    const std::filesystem::path& file() const { return file_; }

    // Throws kErrDatabase with the file, what failed and SQLite's message;
    // a write refused for a read-only file or a full disk says so
    // (WriteRefused).
    [[noreturn]] void fail(const std::string& what) const;

  private:
    friend class UnfinishedDatabase;
    Store(sqlite3* db, std::filesystem::path file);
    // The schema of the kind, its format mark and what `fill` writes, in one
    // write transaction.
    void fillNew(Kind kind, const std::function<void(Store&)>& fill);
    // Transaction control, run for every change and every read scope: from
    // the statement cache instead of parsed anew each time. control raises
    // as exec does; tryControl says whether it worked.
    sqlite3_stmt* controlStatement(const char* sql);
    void control(const char* sql);
    bool tryControl(const char* sql);
    void begin();
    void commit();
    void rollback();
    // Ends the read scope's snapshot before a write, and takes a new one after.
    void endSnapshot();
    void resumeSnapshot();

    sqlite3* db_;
    std::filesystem::path file_;
    // Statements by their text, and by the address of the text the caller
    // passed (nearly always a literal), so a look-up builds no string.
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
    std::unordered_map<const char*, sqlite3_stmt*> byAddress_;
    // What the kept lists were made from: another connection's commits
    // (PRAGMA data_version), and this connection's inserts and deletes of a
    // listed table and its rollbacks (counted by SQLite's hooks).
    struct Membership {
        std::int64_t otherCommits = 0;
        std::uint64_t ownChanges = 0;
        bool operator==(const Membership&) const = default;
    };
    Membership membership();
    struct PositionList {
        Membership membership;
        bool made = false;
        std::vector<std::int64_t> ids;
    };
    std::map<std::pair<const char*, std::int64_t>, PositionList> positions_;
    std::vector<std::string> listedTables_;
    std::uint64_t membershipChanges_ = 0;
    std::unique_ptr<SnapshotRows> snapshotRows_;
    int depth_ = 0;
    int readDepth_ = 0;
    bool readOpen_ = false;
    // Why this connection only reads ("" when it writes): what a refused
    // write reports.
    std::string refusal_;
};

// A database being built: made among the unfinished files of the folder it
// is to lie in, with the schema of its kind and what `fill` writes, and
// closed. It takes its name by publish(); one not published goes with this
// object. Every failure names the database it becomes, never the
// unfinished file.
class UnfinishedDatabase {
  public:
    UnfinishedDatabase(std::filesystem::path file, Store::Kind kind, const std::function<void(Store&)>& fill);
    ~UnfinishedDatabase();
    UnfinishedDatabase(const UnfinishedDatabase&) = delete;
    UnfinishedDatabase& operator=(const UnfinishedDatabase&) = delete;

    // The name it takes.
    const std::filesystem::path& file() const { return file_; }
    // Runs `fn` on the unfinished file (its path), for what a builder adds
    // through a connection of its own; it must close what it opens.
    void build(const std::function<void(const std::filesystem::path&)>& fn);
    // Gives it its name, replacing nothing but an empty file there.
    void publish();

  private:
    std::filesystem::path file_;
    runtime::UnfinishedFile unfinished_;
};

} // namespace platform::lns::detail
