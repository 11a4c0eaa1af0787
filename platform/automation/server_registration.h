#pragma once
// The server's self-registration: " /regserver" writes each class's
// registration under HKEY_CLASSES_ROOT in the hive, " /unregserver" removes
// it again. Per class:
//   <ProgID>                         default: description
//   <ProgID>\Clsid                   default: the CLSID
//   CLSID\<CLSID>                    default: description
//   CLSID\<CLSID>\ProgID             default: the ProgID
//   CLSID\<CLSID>\LocalServer32      default: the server's program file

#include "platform/automation/class_factory.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform::automation {

inline constexpr const char* kRegServerSwitch = "/regserver";
inline constexpr const char* kUnregServerSwitch = "/unregserver";
// The switch a client passes when it starts the program to serve objects.
inline constexpr const char* kAutomationSwitch = "/automation";

// Raise PlatformError when the hive refuses a write.
void RegisterServer(const ClassInfo& info, const std::filesystem::path& serverFile);
// Removes what RegisterServer wrote; a class that is not registered is fine.
void UnregisterServer(const ClassInfo& info);

// The program file registered for the ProgID; empty when it is not registered.
std::string registeredServer(const std::string& progId);

enum class ServerSwitch { None, RegServer, UnregServer, Automation };
// The server's own switch among the arguments (without case, "/" or "-").
ServerSwitch findServerSwitch(const std::vector<std::string>& args);

// Serves /regserver or /unregserver for every registered class: true when
// one of them was among the arguments (the program then ends).
bool serveSelfRegistration(const std::vector<std::string>& args, const std::filesystem::path& serverFile);

} // namespace platform::automation
