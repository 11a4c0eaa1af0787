#include "shell/register_commands.h"

#include "platform/runtime/log_sink.h"

namespace shell {

namespace {
constexpr const char* kNotAvailable = "RegisterCommands: command registration is not available in this build";
}

// Placeholder until command registration arrives: it reports failure, so the
// director sees error 20000 rather than a registration that never happened.
bool RegisterCommands() {
    platform::runtime::writeLog(kNotAvailable);
    return false;
}

} // namespace shell
