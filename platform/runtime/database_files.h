#pragma once
// The files SQLite keeps beside a database "<file>": its write-ahead log,
// that log's shared-memory index and its rollback journal, each named
// "<file><suffix>". Whoever opens, moves or removes a database minds all of
// them.

#include <array>
#include <string_view>

namespace platform::runtime {

inline constexpr std::array<std::string_view, 3> kDatabaseSideFileSuffixes = {"-wal", "-shm", "-journal"};

} // namespace platform::runtime
