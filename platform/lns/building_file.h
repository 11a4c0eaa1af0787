#pragma once
// Internal: the temporary file a database is built in before it takes its
// name (".<name>.XXXXXX" beside it), with the journals SQLite keeps beside
// that. Its builder holds an flock on it from its making to its removal, so
// one that no process holds is what a killed builder left. flock locks are
// apart from SQLite's own (fcntl) locks: holding one disturbs neither.

#include <filesystem>

namespace platform::lns::detail {

class BuildingFile {
  public:
    // A new, empty file beside `file`, locked by this process while it
    // lives. Sets `error` (errno) and makes none when it cannot.
    BuildingFile(const std::filesystem::path& file, int& error);
    // Removes the file and its journals, the journals first so that none is
    // ever left without its database, then lets the lock go.
    ~BuildingFile();
    BuildingFile(const BuildingFile&) = delete;
    BuildingFile& operator=(const BuildingFile&) = delete;

    bool made() const { return fd_ >= 0; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    int fd_ = -1;
};

// Removes from `folder` the building files of databases (".<name>.sqlite.XXXXXX")
// and their journals that no process holds any more: what a killed
// creation left. One a living builder holds is left alone. Best effort:
// what cannot be removed (a read-only folder) stays.
void removeAbandonedBuildingFiles(const std::filesystem::path& folder);

} // namespace platform::lns::detail
