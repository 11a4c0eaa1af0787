#pragma once
// Internal: what a file in the folder of network databases says of the
// network it holds, read from the file itself, and the name a network's
// creation gives its database. The list of networks (network_list.h)
// decides from these which file stands for a network.

#include <filesystem>
#include <string>

namespace platform::lns::detail {

inline constexpr const char* kDatabaseExtension = ".sqlite";

// A file name for a network name: letters, digits, blank, '-' and '_' kept,
// anything else '_'.
std::string fileStem(const std::string& name);

// The file in `folder` that the creation of a network of that name gives it
// first: "<fileStem(name)>.sqlite".
std::filesystem::path creationFile(const std::filesystem::path& folder, const std::string& name);

// Whether `file` lies at the name the creation of the network `name`
// (spelled so) gives its database.
bool isCreationFileOf(const std::filesystem::path& file, const std::string& name);
// The same for any spelling of the name: names are one whatever their
// letter case, as in the list, so a file whose network cannot be read may
// be the own database of any of them.
bool mayBeCreationFileOf(const std::filesystem::path& file, const std::string& name);

// The network a database names ("" for none: what a creation of old killed
// before it named its network left). A file that cannot be read as a
// network database raises kErrDatabase naming it and the reason.
std::string networkNameIn(const std::filesystem::path& file);

// One file as read for the list of networks.
struct NetworkFile {
    enum class State {
        Names,      // a network database that names the network `name`
        NamesNone,  // a network database that names no network
        Empty,      // an empty file: nothing was ever created there
        Unreadable, // anything else: damaged, foreign, unreadable, not a regular file
    };
    std::filesystem::path file;
    State state = State::Unreadable;
    std::string name;   // for Names
    std::string reason; // for every other state: the file and why, as the user is told
};

NetworkFile readNetworkFile(const std::filesystem::path& file);

} // namespace platform::lns::detail
