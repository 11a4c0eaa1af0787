#include "platform/process/process_end.h"

#include <cstdlib>

namespace platform::process {

namespace {

ExitHook& exitHook() {
    static ExitHook hook;
    return hook;
}

} // namespace

ExitHook setExitHook(ExitHook hook) {
    ExitHook previous = std::move(exitHook());
    exitHook() = std::move(hook);
    return previous;
}

void endProcess(int code) {
    // A copy, so a hook may replace itself while it runs.
    if (const ExitHook hook = exitHook()) {
        hook(code);
        return;
    }
    std::exit(code);
}

} // namespace platform::process
