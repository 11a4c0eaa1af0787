#pragma once
// What lies at a path, in the words a refusal gives the user: "a folder",
// "a named pipe", ... A file of ours found to be something else is named as
// what it is, never as missing; and it is told from the path's attributes
// alone, so a named pipe is never opened and waited on.

#include <filesystem>
#include <string>

namespace platform::runtime {

// "is a folder, not a regular file" (any kind but a regular file or
// nothing: "a symbolic link", "a named pipe", "a socket", "a character
// device", "a block device", "something unknown"); "" for a regular file or
// nothing at all. The path itself is looked at, not what a link at it names.
std::string notARegularFile(const std::filesystem::path& path);

} // namespace platform::runtime
