#pragma once
// Internal: a database is built in an unfinished file of its folder
// (platform/runtime/unfinished_files.h) before it takes its name, with the
// journals SQLite keeps beside that; what a killed creation left there is
// removed when a database is next created in that folder.

#include "platform/runtime/unfinished_files.h"

#include <filesystem>

namespace platform::lns::detail {

using BuildingFile = runtime::UnfinishedFile;

// Removes nothing: a program that only opens the folder must not, and a
// killed creation's files are removed where the next database is built
// (Store::createNew). Kept until its last caller goes.
inline void removeAbandonedBuildingFiles(const std::filesystem::path& /*folder*/) {}

} // namespace platform::lns::detail
