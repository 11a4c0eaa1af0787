/*
 * Ignores SIGXFSZ, so oversized writes fail with EFBIG instead of ending the process.
 */
#include "platform/process/process_start.h"

#include <csignal>

namespace platform::process {

void beginProgram() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform::process
