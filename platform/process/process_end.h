#pragma once
// The process ends through one call, so that tests can put a hook in its
// place: a test's hook may throw or record the code and return.

#include <functional>

namespace platform::process {

using ExitHook = std::function<void(int code)>;

// Installs the hook and returns the one it replaces; an empty hook puts the
// real end of the process back.
ExitHook setExitHook(ExitHook hook);

// Ends the process with `code` (std::exit: buffers are flushed and static
// objects destroyed). Returns only when a test's hook returns.
void endProcess(int code);

} // namespace platform::process
