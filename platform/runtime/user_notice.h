#pragma once
// What the user is told that stops nothing (a file left out of a list made
// anew): kept in the log, and said on stderr after the program's name, as
// the program's refusals are ("director: ..."), so one run of a command
// names it even where nobody reads the log.

#include <string>

namespace platform::runtime {

void tellUser(const std::string& line);

} // namespace platform::runtime
