#pragma once
// What every director command works with: the output streams, the object
// server (opened on first use) and the look-up of networks and devices by
// the paths the user gives.

#include "platform/lns/lns.h"
#include "platform/runtime/platform_error.h"

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

namespace director {

// A refusal with a message for the user; the program prints it and exits 1.
class DirectorError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Arguments the command cannot take; the program prints the message and the
// command's usage line and exits 2.
class UsageError : public DirectorError {
  public:
    using DirectorError::DirectorError;
};

// What the messages about unknown names point the user to.
inline constexpr const char* kListNetworksHint =
    "`director networks` lists the networks, `director seed-demo` creates \"WSHP Demo\"";
inline constexpr const char* kListDevicesHint = "`director networks` lists the subsystems and devices";

struct DeviceLocation {
    std::shared_ptr<platform::lns::Network> network;
    std::shared_ptr<platform::lns::System> system;
    std::shared_ptr<platform::lns::AppDevice> device;
};

class Context {
  public:
    // Raises PlatformError when the platform folder cannot be reached
    // (platform::runtime::requireReachablePlatformFolder).
    Context(std::ostream& out, std::ostream& err);
    ~Context();

    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }

    // The object server, open.
    platform::lns::LcaObjectServer& server();
    // The network of that name, open; DirectorError when there is none. A
    // list of networks or a network database that cannot be read raises its
    // own error, which names the file and the reason.
    std::shared_ptr<platform::lns::Network> openNetwork(const std::string& name);
    // The network's first system (the one a director works in), open.
    std::shared_ptr<platform::lns::System> openFirstSystem(platform::lns::Network& network);
    // "Network/Subsystem[/Subsystem...]/Device": the device, its network and
    // first system, open. DirectorError naming the part that is unknown.
    DeviceLocation openDevice(const std::string& path);

  private:
    std::ostream& out_;
    std::ostream& err_;
    std::shared_ptr<platform::lns::LcaObjectServer> server_;
};

} // namespace director
