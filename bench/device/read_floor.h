#pragma once
// What reading one device's values costs the database alone: the format name
// and bytes of every point, straight from SQLite on a connection of its own,
// with no object server, codec or point class in between. A full read of the
// device model is measured against these two floors.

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

  private:
    struct Point {
        std::string formatName;
        std::vector<std::uint8_t> value;
    };
    void copyRow(sqlite3_stmt* stmt, int firstColumn, Point& into);
    void exec(const char* sql);
    sqlite3_stmt* prepare(const char* sql);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* allVariables_ = nullptr;
    sqlite3_stmt* allProperties_ = nullptr;
    sqlite3_stmt* oneVariable_ = nullptr;
    sqlite3_stmt* oneProperty_ = nullptr;
    std::int64_t deviceId_ = 0;
    std::vector<std::string> variableNames_;
    std::vector<std::int64_t> propertyIds_;
    std::vector<Point> points_;
};

} // namespace bench_support
