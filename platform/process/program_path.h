#pragma once
// The program's own file and folder. The settings file and the tools the
// program starts are found next to it.

#include <filesystem>
#include <optional>

namespace platform::process {

// The running program's file, from /proc/self/exe.
std::filesystem::path programFile();

// The folder that holds the program's file, unless a test named another.
std::filesystem::path programFolder();

// Makes programFolder() answer `folder` (nullopt: the real one again), so a
// test can keep files that belong next to the program in a folder of its own.
// Returns the override it replaces.
std::optional<std::filesystem::path> setProgramFolder(std::optional<std::filesystem::path> folder);

} // namespace platform::process
