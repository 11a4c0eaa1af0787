#include "shell/version_info.h"

#include "platform/automation/server_registration.h"
#include "shell/plugin_identity.h"

namespace shell {

namespace {
constexpr const char* kComments = "Command Line options = /regplugin  and /deregplugin";
constexpr const char* kCompanyName = "Orvane";
constexpr const char* kTrademarks = "VANTORX_WSHP\u2122";

// The version texts carry the minor number in two digits: 1.1 is "1.01".
std::string versionText() {
    const std::string minor = std::to_string(kVersionMinor);
    return std::to_string(kVersionMajor) + "." + (minor.size() < 2 ? "0" + minor : minor);
}

// The mark says the program registers its classes itself, and how.
std::string selfRegistration() {
    return std::string(platform::automation::kRegServerSwitch) + ", " +
           platform::automation::kUnregServerSwitch;
}
} // namespace

std::vector<VersionField> VersionFields() {
    return {
        {"Product name", kProductName},  {"File description", kFileDescription},
        {"Version", versionText()},      {"Comments", kComments},
        {"Internal name", kProgramName}, {"Company name", kCompanyName},
        {"Trademarks", kTrademarks},     {"Self-registration", selfRegistration()},
    };
}

} // namespace shell
