#pragma once
// Internal: the list of networks, db/networks.sqlite, and the one rule of
// which database file stands for a network's name. Everything that reads
// or changes the list goes through here: opening it, making it anew from
// the databases in its folder when it was lost (kept in memory where it
// cannot be written), finding a network by its name or, when the list lost
// it, by its own file, and listing a database; the changes take the list's
// lock (network_list_lock.h).
//
// The rule, for the list made anew and for a network found by its own file
// alike: a network that one readable database names stands in that file;
// where several name it, in the one at the name its creation gives it
// (network_files.h), and in none when that is not among them. A file at
// that name which cannot be read may be the network's own database: while
// it is there no other file stands for the network. Whatever is left out
// is named with the reason; nothing is ever changed, moved or removed.

#include "platform/lns/network_list_lock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::lns::detail {

class Store;
class UnfinishedDatabase;

struct ListedNetwork {
    std::string name;
    std::filesystem::path file;
};

// What the databases of a folder give the list.
struct FolderNetworks {
    // What stands for a network, in the order of the file names.
    std::vector<ListedNetwork> listed;
    // One line for each "*.sqlite" file left out, naming it and why.
    std::vector<std::string> leftOut;
};

class NetworkList {
  public:
    // The list in `folder` (the LonWorks folder's db/), which names the
    // databases inside `platformFolder` relative to it.
    NetworkList(std::filesystem::path folder, std::filesystem::path platformFolder);
    ~NetworkList();
    NetworkList(const NetworkList&) = delete;
    NetworkList& operator=(const NetworkList&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // The list's own database: its networks, and the network interfaces.
    // Made anew when lost; in memory where it cannot be written.
    std::shared_ptr<Store> store();

    // The network listed under that name (any letter case); no look-up.
    std::optional<ListedNetwork> listed(const std::string& name);
    std::optional<ListedNetwork> listedAt(int position);
    int count();
    // The network listed under that name or, when the list lost it, the
    // file that stands for it in the folder, which is listed again where
    // the list may be written. Raises kErrItemNotFound where nothing claims
    // the name, kErrDatabase naming the files where the rule leaves it to
    // none of them.
    ListedNetwork find(const std::string& name);
    // The networks the folder's databases give the list.
    FolderNetworks inFolder() const;

    // --- Changes, each under the list's lock. ---
    // The file a new network's database takes: `file` where given (refused
    // when anything but an empty file is there), else the name its creation
    // gives it, or the next free "<stem> (n).sqlite" past a database of
    // another network there. Raises kErrInvalidValue when the name is
    // listed, kErrDatabase naming a file there that cannot be read (it may
    // be the network's own). `interrupted` is set where a database at that
    // name already names the network: what an interrupted creation left,
    // listed here as it is.
    struct NewFile {
        std::filesystem::path file;
        bool interrupted = false;
    };
    NewFile fileForNewNetwork(const std::string& name, const std::filesystem::path& file = {});
    // Gives a built database its name and lists it under `name`. False,
    // with nothing changed, where its name was taken while it was built.
    // A listing that fails takes the database back while it is still the
    // one given that name and no list names it.
    bool publish(const std::string& name, UnfinishedDatabase& database);
    // Lists an existing database under the network it names.
    ListedNetwork add(const std::filesystem::path& file);

    // How the list names a file: relative to the platform folder when it
    // lies inside, so that a copied folder uses its own databases; absolute
    // otherwise. And the file a stored path names.
    std::string storedPath(const std::filesystem::path& file) const;
    std::filesystem::path resolvedPath(const std::string& stored) const;

  private:
    void makeAnew();
    void insert(const std::string& name, const std::filesystem::path& file);
    bool namesFile(const std::filesystem::path& file);
    void raiseIfListed(const std::string& name);

    std::filesystem::path folder_;
    std::filesystem::path platformFolder_;
    std::filesystem::path file_;
    std::shared_ptr<Store> store_;
};

} // namespace platform::lns::detail
