#include "shell/deregister_commands.h"

#include "platform/runtime/log_sink.h"
#include "shell/plugin_errors.h"

namespace shell {

namespace {
constexpr const char* kNotAvailable = "Command deregistration is not available in this build";
}

// Placeholders until command deregistration arrives: they report failure
// instead of pretending that commands were removed.
void DeregisterCommands(bool, bool) {
    RaisePlugInError(kErrPlugIn, kNotAvailable);
}

void DeregisterFromAllNetworks(bool) {
    platform::runtime::writeLog(std::string("DeregisterFromAllNetworks: ") + kNotAvailable);
}

} // namespace shell
