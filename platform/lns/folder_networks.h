#pragma once
// Internal: the network databases a folder holds, read from the files
// themselves. What makes the list of networks anew takes them in, so a lost
// list never hides a network whose database is still there.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::lns::detail {

// The network a database names ("" for none), nullopt when it cannot be
// read as a network database. A creation killed before the database named
// its network leaves such a file behind.
std::optional<std::string> networkNameIn(const std::filesystem::path& file);

struct FolderNetwork {
    std::string name;
    std::filesystem::path file;
};

// Each regular "*.sqlite" file in `folder` that names a network, in the
// order of the file names; a file that cannot be read, or names none, is
// left out (and left as it is).
std::vector<FolderNetwork> networksInFolder(const std::filesystem::path& folder);

} // namespace platform::lns::detail
