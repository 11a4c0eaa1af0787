#pragma once
// Writing a file that others read (an .XFB, the demo's resource files): a
// reader sees the old file or the whole new one, never half of one. A failed
// run leaves no temporary file behind; what a killed one left is removed by
// the next replacement of that file, in the platform folder by the next
// replacement in that folder (see unfinished_files.h).

#include <filesystem>
#include <string_view>

namespace platform::runtime {

// Writes `content` to `target`, replacing the regular file there. The bytes
// are written into a file without a name in the target's folder, which is
// then named among the folder's unfinished files (or, where the file system
// has no such files, into an unfinished file created exclusively, never
// through a link), and takes the target's name by a rename.
// A target that exists and is not a regular file (a folder, a device, a
// link, dangling or not) is refused, so nothing is written where a link
// points. Raises PlatformError 75 (path/file access) naming the
// target and the system's reason. `permissions` are the new file's (the
// process's umask may take some away): 0644, or 0755 for a program.
void replaceFileAtomically(const std::filesystem::path& target, std::string_view content,
                           std::filesystem::perms permissions = std::filesystem::perms(0644));

} // namespace platform::runtime
