// director networks: every network with its systems, subsystems and devices.

#include "tools/director/command_registry.h"
#include "tools/director/context.h"

#include <ostream>
#include <string>

namespace director {
namespace {

using namespace platform::lns;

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

void listSubsystems(std::ostream& out, const std::shared_ptr<Subsystems>& subsystems,
                    const std::string& indent) {
    for (int i = 1; i <= subsystems->Count(); ++i) {
        auto subsystem = subsystems->ItemAt(i);
        out << indent << "subsystem " << subsystem->Name() << '\n';
        auto devices = subsystem->AppDevices();
        for (int d = 1; d <= devices->Count(); ++d) {
            auto device = devices->ItemAt(d);
            auto state = device->State();
            out << indent << "  device " << device->Name() << ": state " << state << " (" << stateText(state)
                << "), " << (device->CommissionStatus() == 0 ? "commissioned" : "not commissioned")
                << ", program ID " << device->ProgramId() << '\n';
        }
        listSubsystems(out, subsystem->Subsystems(), indent + "  ");
    }
}

int networks(Context& context, const Args& args) {
    if (!args.empty())
        throw UsageError("networks takes no arguments.");
    auto all = context.server().Networks();
    if (all->Count() == 0)
        context.out() << "No networks.\n";
    for (int n = 1; n <= all->Count(); ++n) {
        auto network = all->ItemAt(n);
        context.out() << "network " << network->Name() << '\n';
        network->Open();
        auto systems = network->Systems();
        for (int s = 1; s <= systems->Count(); ++s) {
            auto system = systems->ItemAt(s);
            system->Open();
            context.out() << "  system " << system->Name() << " ("
                          << (system->ManagementMode() == kManagementOnNet ? "OnNet" : "OffNet") << ")\n";
            listSubsystems(context.out(), system->Subsystems(), "    ");
            system->Close();
        }
        network->Close();
    }
    return 0;
}

const DirectorCommand kCommand{"networks", "",
                               "list networks, systems, subsystems and devices with their states", networks};

} // namespace
} // namespace director
