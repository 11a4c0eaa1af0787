// director networks: every network with its systems, subsystems and devices.

#include "tools/director/command_registry.h"
#include "tools/director/context.h"

#include <ostream>
#include <string>

namespace director {
namespace {

using namespace platform::lns;

// A value matching no known constant reads "unknown"; the caller prints the number beside it.
std::string stateText(std::int16_t state) {
    switch (state) {
    case kStateUnconfigured:
        return "unconfigured";
    case kStateApplicationless:
        return "applicationless";
    case kStateOnline:
        return "online";
    case kStateOffline:
        return "offline";
    case kStateSoftOffline:
        return "soft offline";
    case kStateConfigBypass:
        return "bypass";
    default:
        return "unknown";
    }
}

// Prints a subsystem's devices before its nested subsystems, which recurse with two more spaces of
// indent.
void listSubsystems(std::ostream& out, const std::shared_ptr<Subsystems>& subsystems,
                    const std::string& indent) {
    // Each Count is a count over the database: once a list, not once a row.
    const int subsystemCount = subsystems->Count();
    for (int i = 1; i <= subsystemCount; ++i) {
        auto subsystem = subsystems->ItemAt(i);
        out << indent << "subsystem " << subsystem->Name() << '\n';
        auto devices = subsystem->AppDevices();
        const int deviceCount = devices->Count();
        for (int d = 1; d <= deviceCount; ++d) {
            auto device = devices->ItemAt(d);
            auto state = device->State();
            // A CommissionStatus of 0 reads as commissioned, any other value as not.
            out << indent << "  device " << device->Name() << ": state " << state << " (" << stateText(state)
                << "), " << (device->CommissionStatus() == 0 ? "commissioned" : "not commissioned")
                << ", program ID " << device->ProgramId() << '\n';
        }
        // Nested subsystems are listed under the devices of their parent.
        listSubsystems(out, subsystem->Subsystems(), indent + "  ");
    }
}

int networks(Context& context, const Args& args) {
    if (!args.empty())
        throw UsageError("networks takes no arguments.");
    auto all = context.server().Networks();
    const int networkCount = all->Count();
    // With no networks the message is printed and the loop below does not run.
    if (networkCount == 0)
        context.out() << "No networks.\n";
    for (int n = 1; n <= networkCount; ++n) {
        auto network = all->ItemAt(n);
        context.out() << "network " << network->Name() << '\n';
        // The network is opened before its systems are read and closed after the last one.
        network->Open();
        auto systems = network->Systems();
        const int systemCount = systems->Count();
        for (int s = 1; s <= systemCount; ++s) {
            auto system = systems->ItemAt(s);
            system->Open();
            {
                // One snapshot for the listing: consistent, and without
                // taking the database's locks again for every device.
                ReadScope reads(system);
                context.out() << "  system " << system->Name() << " ("
                              << (system->ManagementMode() == kManagementOnNet ? "OnNet" : "OffNet") << ")\n";
                listSubsystems(context.out(), system->Subsystems(), "    ");
            }
            // Closed only after the block has ended the ReadScope.
            system->Close();
        }
        network->Close();
    }
    return 0;
}

// The usage is empty, so usage lines show just "networks".
const DirectorCommand kCommand{"networks", "",
                               "list networks, systems, subsystems and devices with their states", networks};

} // namespace
} // namespace director
