#pragma once
// The names files being written take (see unfinished_files.h): our writers'
// mark, then which file each is to become, then letters that set it apart
// from others of that file. Only our writers give the mark, so a file that
// lacks it is never taken for one of theirs, whatever else its name says.
// Every such name is as long as any other: it fits wherever the file it
// becomes fits, and so do SQLite's side files beside it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::runtime {

// How many letters or digits end an unfinished file's name.
inline constexpr std::size_t kUnfinishedUniqueLetters = 6;

// The name of an unfinished file of `target`, ended by `unique`
// (kUnfinishedUniqueLetters letters or digits; any other ending makes a
// name no cleaner takes). The target is told by a digest of its file name,
// so a long name does not make a longer one.
std::string unfinishedFileName(const std::filesystem::path& target, std::string_view unique);

// A name for a new unfinished file of `target`, its ending drawn at random.
std::string freshUnfinishedFileName(const std::filesystem::path& target);

// Whether `name` is one unfinishedFileName gives, for any target.
bool isUnfinishedFileName(std::string_view name);

// Whether `name` is one unfinishedFileName gives for `target`.
bool isUnfinishedFileNameOf(std::string_view name, const std::filesystem::path& target);

} // namespace platform::runtime
