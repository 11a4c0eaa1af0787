#pragma once
// The errors a director receives from the plug-in: each carries the plug-in
// name as its source.

#include <cstdint>
#include <string>

namespace shell {

inline constexpr std::int32_t kErrUnableToRegister = 20000;
inline constexpr std::int32_t kErrReadOnlyProperty = 20002;
inline constexpr std::int32_t kErrCommandNotSupported = 20003;
inline constexpr std::int32_t kErrObjectTypeNotSupported = 20004;
inline constexpr std::int32_t kErrObjectNotFound = 20005;
inline constexpr std::int32_t kErrPlugIn = 20006;

inline constexpr const char* kTextUnableToRegister = "Unable to register Supported Commands";
inline constexpr const char* kTextReadOnlyProperty = "Attempt to write to read-only property";
inline constexpr const char* kTextCommandNotSupported = "Command not supported";
inline constexpr const char* kTextObjectTypeNotSupported = "Object type not supported for this command";
inline constexpr const char* kTextObjectNotFound = "Object not found";
// Followed by the network name.
inline constexpr const char* kTextCannotOpenNetwork = "Cannot open the network ";
inline constexpr const char* kTextNotNormalState =
    "Plug-in can't be moved or sized while minimized or maximized";
inline constexpr const char* kTextMinimizedInvisible =
    "Can not modify the minimzed property when invisble. The property will be applied the next time the "
    "plug-in is made visible";

// Throws PlatformError{number, plug-in name, description}.
[[noreturn]] void RaisePlugInError(std::int32_t number, const std::string& description);

} // namespace shell
