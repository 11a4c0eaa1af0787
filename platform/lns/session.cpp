#include "platform/lns/session.h"

#include "platform/runtime/platform_root.h"

#include <algorithm>
#include <cctype>

namespace platform::lns::detail {

std::filesystem::path ServerState::lonWorksFolder() const {
    return folderOverride.empty() ? runtime::lonWorksFolder() : folderOverride;
}

NetworkList& ServerState::networkList() {
    if (!list_)
        list_ = std::make_unique<NetworkList>(dbFolder(), platformFolder());
    return *list_;
}

void Session::enterItem(std::string_view operation, int position) const {
    // The text of the position is made only when a listener or a rule may
    // want it: without either the call costs the one load.
    if (server->faults.active())
        enter(operation, "", "Long", std::to_string(position));
}

void Session::enterPut(std::string_view operation, std::string_view objectName, const ValueArg& value) const {
    if (server->faults.active())
        enter(operation, objectName, valueArgTypeName(value), valueArgText(value));
}

Store& Session::db() const {
    if (!store) {
        // The server's own session has no network name.
        if (networkName.empty())
            raise(kErrNotOpen, "The object server is not open");
        raise(kErrNotOpen, "The network \"" + networkName + "\" is not open");
    }
    return *store;
}

void raise(std::int32_t number, const std::string& description) {
    throw runtime::PlatformError(number, kLnsSource, description);
}

void raiseNotFound(const std::string& collection, const std::string& what) {
    raise(kErrItemNotFound, collection + " holds no item " + what);
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace platform::lns::detail
