#include "platform/lns/folder_networks.h"

#include "platform/lns/session.h"
#include "platform/lns/store.h"
#include "platform/runtime/file_kind.h"
#include "platform/runtime/platform_error.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>

namespace platform::lns::detail {

namespace {
constexpr const char* kDatabaseExtension = ".sqlite";
constexpr const char* kLeftOutHead = "Left out of the list of networks made anew: ";
constexpr const char* kIsEmpty = " is empty";
constexpr const char* kNamesNoNetwork = " names no network";

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

// One "*.sqlite" file of the folder as read: the network it names, or why
// it names none.
struct FileRead {
    std::filesystem::path file;
    std::string name;   // "" when it names none
    std::string reason; // why it is left out whatever else names what
};

FileRead readFile(const std::filesystem::path& file) {
    FileRead read{file, {}, {}};
    if (const auto what = runtime::notARegularFile(file); !what.empty()) {
        read.reason = quoted(file) + " " + what;
        return read;
    }
    if (Store::notYetCreated(file)) {
        read.reason = quoted(file) + kIsEmpty;
        return read;
    }
    try {
        read.name = networkNameIn(file);
    } catch (const runtime::PlatformError& e) {
        // The description names the file and what is wrong with it.
        read.reason = e.description;
        return read;
    }
    if (read.name.empty())
        read.reason = quoted(file) + kNamesNoNetwork;
    return read;
}

// Whether `file` is the one the creation of its own network gives it.
bool isCreationFile(const FileRead& read) {
    return read.file.filename() == creationFile(read.file.parent_path(), read.name).filename();
}

// Why a file that names a network another file names too is left out.
std::string sharedNameReason(const FileRead& read, const std::vector<const FileRead*>& claimants,
                             const FileRead* taken) {
    const std::string head = quoted(read.file) + " names the network \"" + read.name + "\"";
    if (taken)
        return head + " too, which is listed from " + quoted(taken->file);
    std::string others;
    for (const FileRead* other : claimants) {
        if (other == &read)
            continue;
        others += (others.empty() ? "" : " and ") + quoted(other->file);
    }
    return head + ", as " + others + (claimants.size() > 2 ? " do" : " does") + "; none of them is listed";
}

} // namespace

std::string fileStem(const std::string& name) {
    std::string stem;
    for (unsigned char c : name)
        stem += (std::isalnum(c) || c == ' ' || c == '-' || c == '_') ? static_cast<char>(c) : '_';
    return stem;
}

std::filesystem::path creationFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / (fileStem(name) + kDatabaseExtension);
}

std::string networkNameIn(const std::filesystem::path& file) {
    auto store = Store::openExisting(file, Store::Kind::Network);
    auto q = store->query("SELECT value FROM meta WHERE key = 'network_name'");
    return q.step() ? q.text(0) : std::string();
}

FolderNetworks networksInFolder(const std::filesystem::path& folder, const std::filesystem::path& list) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto& path = it->path();
        if (path.extension() == kDatabaseExtension && path.filename() != list.filename())
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());

    std::vector<FileRead> reads;
    reads.reserve(files.size());
    // Network names are one whatever the letter case, as in the list.
    std::map<std::string, std::vector<const FileRead*>> claimants;
    for (const auto& file : files)
        reads.push_back(readFile(file));
    for (const auto& read : reads)
        if (read.reason.empty())
            claimants[lowerCase(read.name)].push_back(&read);

    FolderNetworks found;
    for (const auto& read : reads) {
        if (!read.reason.empty()) {
            found.leftOut.push_back(kLeftOutHead + read.reason);
            continue;
        }
        const auto& claims = claimants[lowerCase(read.name)];
        if (claims.size() == 1) {
            found.listed.push_back({read.name, read.file});
            continue;
        }
        // Never by order: the file the network was created in, when it is
        // one of them and the only one; a copy never takes its place.
        const FileRead* taken = nullptr;
        if (std::count_if(claims.begin(), claims.end(),
                          [](const FileRead* claim) { return isCreationFile(*claim); }) == 1)
            taken = *std::find_if(claims.begin(), claims.end(),
                                  [](const FileRead* claim) { return isCreationFile(*claim); });
        if (taken == &read)
            found.listed.push_back({read.name, read.file});
        else
            found.leftOut.push_back(kLeftOutHead + sharedNameReason(read, claims, taken));
    }
    return found;
}

std::optional<FolderNetwork> networkInCreationFile(const std::filesystem::path& folder,
                                                   const std::string& name) {
    const auto file = creationFile(folder, name);
    // Nothing there, or what an interrupted creation of old left: no network.
    if (Store::notYetCreated(file))
        return std::nullopt;
    // Raises for a file that is no readable network database, naming it.
    std::string named = networkNameIn(file);
    if (named.empty() || lowerCase(named) != lowerCase(name))
        return std::nullopt;
    return FolderNetwork{std::move(named), file};
}

} // namespace platform::lns::detail
