// director plugins: the LNS plug-ins registered in the registry, as a director
// finds them, with whether each one's automation class is registered.

#include "platform/automation/server_registration.h"
#include "platform/registry/registry.h"
#include "shell/c_registry.h"
#include "shell/plugin_registration.h"
#include "tools/director/command_registry.h"
#include "tools/director/context.h"

#include <ostream>

namespace director {
namespace {

constexpr const char* kShownValues[] = {"Name",    "Description", "ManufacturerName",
                                        "Version", "LcaVersion",  "Scope"};

int plugins(Context& context, const Args& args) {
    if (!args.empty())
        throw UsageError("plugins takes no arguments.");
    // CRegistry reads a hive it cannot use as one without keys; ask the
    // registry itself first, so such a hive is reported with its file and
    // reason instead of as "no plug-ins registered".
    {
        shell::CRegistry::ScopedKey probe;
        probe.open(platform::registry::HKEY_LOCAL_MACHINE, shell::kPlugInsKey,
                   platform::registry::KEY_ALL_ACCESS);
    }
    shell::CRegistry walk;
    shell::CRegistry values;
    int found = 0;
    for (std::string name = walk.FindFirstMachineKey(shell::kPlugInsKey); !name.empty();
         name = walk.GetNextMachineKey()) {
        ++found;
        const std::string key = std::string(shell::kPlugInsKey) + "\\" + name;
        const std::string progId = values.MachineSetting(key, "");
        context.out() << name << '\n' << "  ProgID: " << progId << '\n';
        for (const char* value : kShownValues)
            context.out() << "  " << value << ": " << values.MachineSetting(key, value) << '\n';
        const std::string server = progId.empty() ? "" : platform::automation::registeredServer(progId);
        context.out() << "  class: " << (server.empty() ? "not registered" : "registered, server " + server)
                      << '\n';
    }
    if (found == 0)
        context.out() << "no plug-ins registered\n";
    return 0;
}

const DirectorCommand kCommand{"plugins", "", "list the LNS plug-ins registered in the registry", plugins};

} // namespace
} // namespace director
