/*
 * Holds the output streams and an object server that is created on first use, and turns the paths
 * a user gives into open networks, systems and devices. The constructor checks the platform folder
 * before anything else. openNetwork and openDevice both go through server(); openDevice opens the
 * network and its first system, then walks the subsystems down to the device. A lookup that fails
 * with kErrItemNotFound becomes a DirectorError with a hint, and any other platform error is
 * thrown again unchanged.
 */
#include "tools/director/context.h"

#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_root.h"

#include <ostream>
#include <sstream>
#include <vector>

namespace director {
namespace {

using platform::runtime::PlatformError;
using platform::runtime::quoteOutsideText;

// Empty pieces are dropped, so "Net//Sub/Dev/" gives three parts.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '/'))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

} // namespace

Context::Context(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    // Every command works in the platform folder: one that cannot be reached
    // (a link to a disk not mounted) is named before anything is opened or
    // made, by a command that only reads as by one that writes.
    platform::runtime::requireReachablePlatformFolder();
}

Context::~Context() {
    // A destructor must not throw, so any error from closing is dropped.
    try {
        if (server_ && server_->IsOpen())
            server_->Close();
    } catch (...) {
    }
}

platform::lns::LcaObjectServer& Context::server() {
    if (!server_) {
        server_ = platform::lns::LcaObjectServer::create();
        server_->Open();
    }
    return *server_;
}

std::shared_ptr<platform::lns::Network> Context::openNetwork(const std::string& name) {
    auto networks = server().Networks();
    std::shared_ptr<platform::lns::Network> network;
    try {
        network = networks->Item(name);
    } catch (const PlatformError& e) {
        // Only a missing item is the user's mistake; an unreadable database keeps its own error.
        if (e.number != platform::lns::kErrItemNotFound)
            throw;
        throw DirectorError("Unknown network " + quoteOutsideText(name) + "; " + kListNetworksHint + ".");
    }
    network->Open();
    return network;
}

std::shared_ptr<platform::lns::System> Context::openFirstSystem(platform::lns::Network& network) {
    // Collections are indexed from 1, so this is the first system.
    auto system = network.Systems()->Item(1);
    system->Open();
    return system;
}

DeviceLocation Context::openDevice(const std::string& path) {
    auto parts = splitPath(path);
    // At least a network, one subsystem and a device.
    if (parts.size() < 3)
        throw UsageError("A device path reads NETWORK/SUBSYSTEM/DEVICE, not " + quoteOutsideText(path) + ".");
    DeviceLocation where;
    where.network = openNetwork(parts.front());
    where.system = openFirstSystem(*where.network);

    // Grows one part at a time so the error names the path up to the unknown part, e.g. "Net/A/B"
    // when B is missing.
    std::string walked = parts.front();
    auto subsystems = where.system->Subsystems();
    std::shared_ptr<platform::lns::Subsystem> subsystem;
    // Every part between the first and the last is a subsystem inside the one before it. Since
    // there are at least three parts, this runs at least once and subsystem is set before it is
    // used.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        walked += "/" + parts[i];
        try {
            subsystem = subsystems->Item(parts[i]);
        } catch (const PlatformError& e) {
            if (e.number != platform::lns::kErrItemNotFound)
                throw;
            throw DirectorError("Unknown subsystem " + quoteOutsideText(walked) + "; " + kListDevicesHint +
                                ".");
        }
        subsystems = subsystem->Subsystems();
    }
    auto devices = subsystem->AppDevices();
    try {
        where.device = devices->Item(parts.back());
    } catch (const PlatformError& e) {
        if (e.number != platform::lns::kErrItemNotFound)
            throw;
        throw DirectorError("Unknown device " + quoteOutsideText(path) + "; " + kListDevicesHint + ".");
    }
    return where;
}

} // namespace director
