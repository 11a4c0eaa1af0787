#pragma once
// What reading one device's values costs the database alone: the format name
// and bytes of every point, straight from SQLite on a connection of its own,
// with no object server, codec or point class in between, and nothing a
// plain program would not do: every statement, the transaction's too,
// prepared once, and each value read where SQLite holds it. A full read of
// the device model is measured against these two floors.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bench_support {

class ReadFloor {
  public:
    // The network database of `network` in the platform folder `root`, and
    // its device `device`.
    ReadFloor(const std::filesystem::path& root, const std::string& network, const std::string& device);
    ~ReadFloor();
    ReadFloor(const ReadFloor&) = delete;
    ReadFloor& operator=(const ReadFloor&) = delete;

    // Every point of the device with two prepared statements (variables,
    // properties) in one read transaction. Returns the points read.
    std::size_t readAllAtOnce();
    // The same points one look-up each (by name, by property id), as a
    // point-by-point reader must, in one read transaction.
    std::size_t readPointByPoint();

    // The format names' and values' bytes of the last read.
    std::size_t bytesRead() const { return bytes_; }

  private:
    // Reads a row's format name and value (columns firstColumn and the
    // next); gives their size.
    std::size_t readRow(sqlite3_stmt* stmt, int firstColumn);
    // Steps a statement that yields no row (the read transaction's control).
    void run(sqlite3_stmt* stmt);
    sqlite3_stmt* prepare(const char* sql);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* allVariables_ = nullptr;
    sqlite3_stmt* allProperties_ = nullptr;
    sqlite3_stmt* oneVariable_ = nullptr;
    sqlite3_stmt* oneProperty_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::int64_t deviceId_ = 0;
    std::vector<std::string> variableNames_;
    std::vector<std::int64_t> propertyIds_;
    std::size_t bytes_ = 0;
};

} // namespace bench_support
