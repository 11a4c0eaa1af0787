// director seed-demo: creates the demo network unless it exists, completes
// one an interrupted seeding left without its device, and checks the demo
// device of one that is whole.

#include "demo/seed_demo.h"
#include "tools/director/command_registry.h"
#include "tools/director/context.h"

#include <ostream>

namespace director {
namespace {

int seedDemo(Context& context, const Args& args) {
    if (!args.empty())
        throw UsageError("seed-demo takes no arguments.");
    auto result = demo::seedDemoNetwork(context.server());
    if (result == demo::SeedResult::Created)
        context.out() << "Created network \"" << demo::kDemoNetworkName << "\" with device \""
                      << demo::kDemoDevicePath << "\".\n";
    else if (result == demo::SeedResult::Completed)
        context.out() << "Completed network \"" << demo::kDemoNetworkName << "\" with device \""
                      << demo::kDemoDevicePath << "\".\n";
    else {
        // A network that is there but cannot be read is no demo: opening the
        // demo device reports what is wrong with it (the file and the reason).
        context.openDevice(demo::kDemoDevicePath);
        context.out() << "Network \"" << demo::kDemoNetworkName << "\" exists already; left as it is.\n";
    }
    return 0;
}

const DirectorCommand kCommand{"seed-demo", "",
                               "create the demo network \"WSHP Demo\" whole if it is missing or was left "
                               "without its device, else check that it can be read",
                               seedDemo};

} // namespace
} // namespace director
