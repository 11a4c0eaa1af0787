/*
 * Builds and throws the PlatformError that carries kPlugInName as its source for plug-in errors.
 */
#include "shell/plugin_errors.h"

#include "platform/runtime/platform_error.h"
#include "shell/plugin_identity.h"

namespace shell {

void RaisePlugInError(std::int32_t number, const std::string& description) {
    throw platform::runtime::PlatformError(number, kPlugInName, description);
}

} // namespace shell
