#pragma once
// Internal: whether a database's write-ahead log (its "-wal" file) holds
// changes that can be read, checked the way SQLite reads it. SQLite takes a
// log it cannot read for an empty one and answers from the database file
// alone; where it cannot recover the log itself (no shared-memory file can
// be made), that would answer values from before acknowledged writes as
// current ones.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::lns::detail {

// Why the log at `wal` holds nothing that can be read, in the words the user
// is shown; nothing when it is empty, when it is a whole log header alone, or
// when its header is followed by at least one whole page of changes that
// matches it (the header's salts and the checksum carried on from it). Reads
// the header and the first frame only.
std::optional<std::string> unreadableLog(const std::filesystem::path& wal);

} // namespace platform::lns::detail
