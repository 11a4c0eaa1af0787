#pragma once
// Hands a resolved object and its command entry to the main window.

#include <cstdint>
#include <memory>

namespace platform::lns {
class LnsObject;
}

namespace shell {

// index: position of the matching SupportedCommands entry. Raises 20005 when
// nothing was resolved, 13 when the object is not of the entry's kind.
void ProcessCommand(std::int16_t index, const std::shared_ptr<platform::lns::LnsObject>& object);

} // namespace shell
