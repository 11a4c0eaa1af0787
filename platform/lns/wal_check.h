#pragma once
// Internal: whether the file at a database's write-ahead log name (its
// "-wal" file) is a log at all. Everything a writer leaves there, killed at
// any moment, SQLite reads by its own rules: a file shorter than a header,
// or frames that do not match their header (cut short, changed, left from
// an earlier log), hold nothing, and the database file answers alone, as it
// does in a folder that may be written. What SQLite cannot tell is a file
// that no writer made: a header's length or more that does not begin with
// a log's header. SQLite reads that as an empty log too, but it stands in
// the place of changes that are gone, and where the log cannot be set right
// in place it is named instead.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::lns::detail {

// Why the file at `wal` cannot be read as a log, in the words the user is
// shown: it is not a regular file, it cannot be opened or read, or it is a
// header long or longer and its magic, format version, page size or header
// checksum are not a log's. Nothing otherwise: empty, shorter than a
// header, or a log's header followed by anything at all. Reads the header
// only.
std::optional<std::string> unreadableLog(const std::filesystem::path& wal);

} // namespace platform::lns::detail
