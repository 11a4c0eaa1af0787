#pragma once
// Writing a file that others read (an .XFB, the demo's resource files): a
// reader sees the old file or the whole new one, never half of one, and no
// run (a failed one, a killed one) leaves a temporary file behind.

#include <filesystem>
#include <string_view>

namespace platform::runtime {

// Writes `content` to `target`, replacing the regular file there. The bytes
// are written into a file without a name in the target's folder (or, where
// the file system has no such files, a temporary file created exclusively,
// never through a link), which then takes the target's name by a rename.
// A target that exists and is not a regular file (a folder, a device, a
// link, dangling or not) is refused, so nothing is written where a link
// points. Raises PlatformError 75 (path/file access) naming the
// target and the system's reason. `permissions` are the new file's (the
// process's umask may take some away): 0644, or 0755 for a program.
void replaceFileAtomically(const std::filesystem::path& target, std::string_view content,
                           std::filesystem::perms permissions = std::filesystem::perms(0644));

} // namespace platform::runtime
