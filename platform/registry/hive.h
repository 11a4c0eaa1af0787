#pragma once
// The SQLite file behind the registry calls: one connection per process and
// hive file, transactions, and the key and value rows. Internal to the
// registry layer; callers use registry.h.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace platform::registry::detail {

using KeyId = std::int64_t;

struct StoredValue {
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

class Hive {
  public:
    // The hive of the current $LNS_ROOT, opened (and on first use created and
    // seeded) when needed. A forked child gets a connection of its own.
    static Hive& current();

    ~Hive();
    Hive(const Hive&) = delete;
    Hive& operator=(const Hive&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Runs `work` in one transaction: a write transaction takes the lock at
    // once (BEGIN IMMEDIATE) so concurrent writers queue instead of failing.
    void read(const std::function<void()>& work);
    void write(const std::function<void()>& work);

    // Key rows. The roots are rows too, named after their handles.
    std::optional<KeyId> root(std::string_view rootName);
    std::optional<KeyId> child(KeyId parent, std::string_view name);
    KeyId createChild(KeyId parent, std::string_view name);
    bool exists(KeyId key);
    bool isRoot(KeyId key);
    bool hasChildren(KeyId key);
    std::optional<std::string> childAt(KeyId parent, std::uint32_t index);
    // The key's path from its root, "HKEY_LOCAL_MACHINE\SOFTWARE\LonWorks",
    // in the spelling each key was created with.
    std::string keyPath(KeyId key);
    // Removes a key without children, with its values.
    void removeKey(KeyId key);

    std::optional<StoredValue> value(KeyId key, std::string_view name);
    void setValue(KeyId key, std::string_view name, std::uint32_t type, const std::uint8_t* data,
                  std::size_t size);
    bool removeValue(KeyId key, std::string_view name);

  private:
    explicit Hive(std::filesystem::path file);
    void open();
    void openFile();
    void openStandIn(const char* refusal);
    bool isSeeded();
    void seed();
    void ensureFolders() const;
    [[noreturn]] void fail(int rc, const std::string& what) const;
    void exec(const char* sql);

    friend class Statement;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // Why the last change was refused ("it is read-only", "the disk is
    // full"); nullptr when it was not refused for want of writing.
    mutable const char* writeRefusal_ = nullptr;
    // Set for a hive kept in memory in place of one that could not be made:
    // why every change is refused.
    const char* standInRefusal_ = nullptr;
};

// Case-insensitive names are kept in lower case for look-ups.
std::string lowerName(std::string_view name);

// The keys of a path with "\\" between them; empty components are skipped.
std::vector<std::string_view> splitKeyPath(std::string_view path);

} // namespace platform::registry::detail
