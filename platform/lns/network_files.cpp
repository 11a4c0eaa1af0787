/*
 * Reads a database file in the folder of networks to learn which network it names, and derives the
 * file names a network's creation gives. readNetworkFile checks a file in a fixed order: not a
 * regular file, empty, unreadable as a network database, naming none, naming one. Each state but
 * Names carries a reason that quotes the file.
 */
#include "platform/lns/network_files.h"

#include "platform/lns/session.h"
#include "platform/lns/store.h"
#include "platform/runtime/file_kind.h"
#include "platform/runtime/platform_error.h"

#include <cctype>

namespace platform::lns::detail {

namespace {
constexpr const char* kIsEmpty = " is empty";
constexpr const char* kNamesNoNetwork = " names no network";

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}
} // namespace

// Each byte is taken as unsigned char so that isalnum never sees a negative value. For example,
// "Plant/1" gives "Plant_1", and each byte of a multibyte character becomes '_'.
std::string fileStem(const std::string& name) {
    std::string stem;
    for (unsigned char c : name)
        stem += (std::isalnum(c) || c == ' ' || c == '-' || c == '_') ? static_cast<char>(c) : '_';
    return stem;
}

std::filesystem::path creationFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / (fileStem(name) + kDatabaseExtension);
}

bool isCreationFileOf(const std::filesystem::path& file, const std::string& name) {
    return file.filename() == fileStem(name) + kDatabaseExtension;
}

// With letter case ignored, the network "Plant" matches a file named "plant.sqlite".
bool mayBeCreationFileOf(const std::filesystem::path& file, const std::string& name) {
    return lowerCase(file.filename().string()) == lowerCase(fileStem(name) + kDatabaseExtension);
}

std::string networkNameIn(const std::filesystem::path& file) {
    auto store = Store::openExisting(file, Store::Kind::Network);
    auto q = store->query("SELECT value FROM meta WHERE key = 'network_name'");
    // With no network_name row the result is "", which readNetworkFile takes as NamesNone.
    return q.step() ? q.text(0) : std::string();
}

NetworkFile readNetworkFile(const std::filesystem::path& file) {
    NetworkFile read{file, NetworkFile::State::Unreadable, {}, {}};
    // A non-empty answer says what the path is instead of a regular file, and it follows the
    // quoted file in the reason.
    if (const auto what = runtime::notARegularFile(file); !what.empty()) {
        read.reason = quoted(file) + " " + what;
        return read;
    }
    // Checked before any open, so an empty file is reported as Empty, not as Unreadable.
    if (Store::notYetCreated(file)) {
        read.state = NetworkFile::State::Empty;
        read.reason = quoted(file) + kIsEmpty;
        return read;
    }
    // A failure leaves the state Unreadable, as set when `read` was made.
    try {
        read.name = networkNameIn(file);
    } catch (const runtime::PlatformError& e) {
        // The description names the file and what is wrong with it.
        read.reason = e.description;
        return read;
    }
    if (read.name.empty()) {
        read.state = NetworkFile::State::NamesNone;
        read.reason = quoted(file) + kNamesNoNetwork;
    } else {
        read.state = NetworkFile::State::Names;
    }
    return read;
}

} // namespace platform::lns::detail
