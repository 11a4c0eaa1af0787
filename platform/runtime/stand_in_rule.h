#pragma once
// When a file the platform keeps stands in memory in its place. The
// registry hive and the list of networks are made on first use; where one
// cannot be made, the programs must still read what is there (the hive's
// keys as a new hive holds them, the networks whose databases lie in the
// folder), as they do where it can. Both decide by this one rule: the file
// holds nothing yet, and making it was refused for want of writing (the
// file or its folder may not be written, the disk is full, the folder its
// unfinished files are made in cannot be made or written). The stand-in
// then reads as the new file would and refuses every change for that
// reason. Whatever else stops a file being made is raised, and a file that
// holds something is never stood in for.

#include <string_view>

namespace platform::runtime {

inline bool standsInMemory(bool holdsNothing, std::string_view refusal) {
    return holdsNothing && !refusal.empty();
}

} // namespace platform::runtime
