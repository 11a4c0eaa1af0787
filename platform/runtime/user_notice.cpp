/*
 * Writes a line to the log, then to stderr after the program's short name.
 */
#include "platform/runtime/user_notice.h"

#include "platform/runtime/log_sink.h"

#include <cerrno>
#include <iostream>

namespace platform::runtime {

void tellUser(const std::string& line) {
    writeLog(line);
    std::cerr << program_invocation_short_name << ": " << line << '\n';
}

} // namespace platform::runtime
