#pragma once
// Internal: the network databases a folder holds, read from the files
// themselves. What makes the list of networks anew takes them in, so a lost
// list never hides a network whose database is still there; where two files
// could be meant it takes neither, and never a copy in the place of the file
// the network was created in.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::lns::detail {

// A file name for a network name: letters, digits, blank, '-' and '_' kept,
// anything else '_'.
std::string fileStem(const std::string& name);

// The file in `folder` that the creation of a network of that name gives it
// first: "<fileStem(name)>.sqlite".
std::filesystem::path creationFile(const std::filesystem::path& folder, const std::string& name);

// The network a database names ("" for none: what a creation of old killed
// before it named its network left). A file that cannot be read as a
// network database raises kErrDatabase naming it and the reason.
std::string networkNameIn(const std::filesystem::path& file);

struct FolderNetwork {
    std::string name;
    std::filesystem::path file;
};

struct FolderNetworks {
    // What the list takes in, in the order of the file names.
    std::vector<FolderNetwork> listed;
    // One line for each "*.sqlite" file left out, naming it and saying why:
    // damaged, cannot be read, names no network, claims a network another
    // file claims too, is not a regular file.
    std::vector<std::string> leftOut;
};

// The networks of the "*.sqlite" files in `folder` but `list` (the list of
// networks itself). A network that one file names is taken in from it;
// where several files name one network, the one its creation gave it
// (creationFile) is taken in when it is among them, and otherwise none.
// Nothing is changed, moved or removed.
FolderNetworks networksInFolder(const std::filesystem::path& folder, const std::filesystem::path& list);

// A network named `name` whose database lies in `folder` under the name its
// creation gave it (creationFile) and names that network: how a network the
// list lost is still found by its name. nullopt when there is no such file,
// or it names no network or another one. A file there that cannot be read
// raises its own error (kErrDatabase), naming it and the reason. Never a
// copy: no other file is looked at.
std::optional<FolderNetwork> networkInCreationFile(const std::filesystem::path& folder,
                                                   const std::string& name);

} // namespace platform::lns::detail
