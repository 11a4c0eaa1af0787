#pragma once
// Entering the plug-in's commands in the open system's network database.

#include <memory>
#include <string>

namespace platform::lns {
class ComponentApp;
class ComponentApps;
class DeviceTemplate;
class DeviceTemplates;
} // namespace platform::lns

namespace shell {

// How a registration run ended: True or False, and with False why, in one
// line (the error its box showed and what was being done).
struct RegistrationResult {
    bool registered = false;
    std::string cause;

    explicit operator bool() const { return registered; }
};

// True when every command of SupportedCommands was registered (and the
// resource step succeeded or was ignored). Errors before the template search
// (no system open, a development program ID that is not hexadecimal) pass to
// the caller; every later failure is shown to the user and gives False.
RegistrationResult RegisterCommands();

// A new component application for the entry, under its name or the first
// free "name (n)"; nothing when the collection refused it (after a box).
std::shared_ptr<platform::lns::ComponentApp> CreateComponentApp(platform::lns::ComponentApps& apps,
                                                                int commandIndex);

// baseName, or the first free "baseName (n)" for n = 1 to 999; "" when all
// are taken.
std::string FindName(const std::string& baseName, platform::lns::DeviceTemplates& templates);

// The ComponentApps collection of a registration level for a template:
// 1 the object server's, 2 the open system's, 3 the template's, 4 that of the
// template's LonMark object named lonMarkObject; nullptr for other levels.
std::shared_ptr<platform::lns::ComponentApps>
ComponentAppsOfLevel(std::int32_t level, platform::lns::DeviceTemplate* deviceTemplate,
                     const std::string& lonMarkObject);

} // namespace shell
