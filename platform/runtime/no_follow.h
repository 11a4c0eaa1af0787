#pragma once
// Our files are never written through a symbolic link: a link planted where
// one of them belongs (a settings file, a log, a temporary name) would make
// the program overwrite or create whatever file the link names.

#include "platform/runtime/platform_error.h"

#include <filesystem>
#include <sys/types.h>

namespace platform::runtime {

// True when `file` itself is a symbolic link, dangling or not.
bool isSymbolicLink(const std::filesystem::path& file);

// PlatformError 75 (path/file access): "Cannot write "<file>": it is a
// symbolic link, not a regular file: nothing is written through it".
PlatformError linkRefusal(const std::filesystem::path& file);

// Raises linkRefusal(file) when `file` is a symbolic link.
void refuseSymbolicLink(const std::filesystem::path& file);

// `file` with every link on the way to it resolved and its own name kept:
// the folders on the way may be links, as every program follows them, while
// a refusal of links (SQLITE_OPEN_NOFOLLOW refuses one anywhere in the path)
// then meets only a link at the file's own name. `file` itself when its
// folder cannot be resolved; the open then says why.
std::filesystem::path withFolderResolved(const std::filesystem::path& file);

// open(2) with O_NOFOLLOW and O_CLOEXEC added. A link at `file` raises
// linkRefusal(file); any other failure returns -1 with errno set.
int openNoFollow(const std::filesystem::path& file, int flags, mode_t mode = 0644);

} // namespace platform::runtime
