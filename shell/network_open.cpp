// LNSPlugInAPI's connection properties: networkName opens the object server,
// the named network and its first system for every director.

#include "platform/lns/lns.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/error_scope.h"
#include "platform/ui/screen.h"
#include "shell/lns_plugin_api.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"
#include "shell/plugin_errors.h"

namespace shell {

namespace {
constexpr const char* kInternet = "Internet";
constexpr std::int32_t kRemoteFlagsMask = 0x30;
constexpr std::int32_t kRemoteFlagInternet = 0x10;
constexpr std::int32_t kRemoteFlagOther = 0x20;
constexpr std::int32_t kPostOpenAction = 200;

using platform::runtime::checked;
using platform::ui::MousePointer;

void setPointer(MousePointer pointer) {
    platform::ui::screen().setMousePointer(pointer);
}

// The refusal a director receives: the network's name and, unless the name
// is simply not one of the object server's networks, what stopped the open
// (a damaged or unreadable network database, list of networks or registry
// hive names its file), so the user is not sent to create a network that
// exists.
std::string cannotOpen(const std::string& name, const std::exception_ptr& failure, bool lookingUpName) {
    const auto error = platform::runtime::toPlatformError(failure);
    std::string text = kTextCannotOpenNetwork + name;
    if (!(lookingUpName && error.number == platform::lns::kErrItemNotFound) && !error.description.empty())
        text += ": " + error.description;
    return text;
}
} // namespace

std::string LNSPlugInAPI::networkName() const {
    return g_NetworkName;
}

void LNSPlugInAPI::setNetworkName(const std::string& sNetworkName) {
    setPointer(MousePointer::Hourglass);
    if (sNetworkName == g_NetworkName && g_NetworkOpen) {
        setPointer(MousePointer::Default);
        return;
    }
    bool lookingUpName = false;
    try {
        auto& server = checked(g_ObjectServer);
        bool internet = false;
        const bool wasRemote = server.Remote();
        const bool wantRemote = !m_NetworkInterfaceName.empty();
        if (wantRemote != wasRemote) {
            if (server.IsOpen()) {
                server.Close();
                g_ObjectServerOpen = false;
            }
            server.setRemote(wantRemote);
        }
        if (!g_ObjectServerOpen) {
            if (server.IsOpen())
                server.Close();
            server.setPreOpenSwitch(false);
            // Only a server that already reported a remote connection gets
            // its flags adjusted.
            if (wasRemote) {
                std::int32_t flags = server.RemoteFlags() & ~kRemoteFlagsMask;
                if (m_NetworkInterfaceName == kInternet) {
                    flags |= kRemoteFlagInternet;
                    internet = true;
                } else {
                    flags |= kRemoteFlagOther;
                }
                server.setRemoteFlags(flags);
            }
            server.Open();
            g_ObjectServerOpen = true;
        }
        if (!m_NetworkInterfaceName.empty() && !internet)
            server.setNetworkInterface(checked(server.NetworkInterfaces()).Item(m_NetworkInterfaceName));
        auto networks = server.Networks();
        lookingUpName = true;
        g_Network = checked(networks).Item(sNetworkName);
        lookingUpName = false;
        checked(g_Network).Open();
        g_NetworkName = checked(g_Network).Name();
        g_System = checked(checked(g_Network).Systems()).Item(1);
        auto& system = checked(g_System);
        system.Open();
        if (internet) {
            system.setPulsedSetting(true);
            system.InternetAction(0);
            system.setPulsedSetting(false);
        }
        g_NetworkOpen = true;
        system.PostOpenAction(kPostOpenAction);
    } catch (...) {
        g_NetworkOpen = false;
        g_NetworkName.clear();
        setPointer(MousePointer::Default);
        const std::string description = cannotOpen(sNetworkName, std::current_exception(), lookingUpName);
        try {
            AddLogEntry(description);
        } catch (...) {
            // The director still receives the reason.
        }
        RaisePlugInError(kErrPlugIn, description);
    }
    setPointer(MousePointer::Default);
}

std::string LNSPlugInAPI::NetworkInterfaceName() const {
    return m_NetworkInterfaceName;
}

void LNSPlugInAPI::setNetworkInterfaceName(const std::string& sNetworkInterface) {
    m_NetworkInterfaceName = sNetworkInterface;
}

bool LNSPlugInAPI::Remote() const {
    return checked(g_ObjectServer).Remote();
}

void LNSPlugInAPI::setRemote(bool bNewValue) {
    auto& server = checked(g_ObjectServer);
    g_ObjectServerOpen = server.IsOpen();
    if (g_ObjectServerOpen)
        server.Close();
    server.setRemote(bNewValue);
    if (g_ObjectServerOpen)
        server.Open();
}

} // namespace shell
