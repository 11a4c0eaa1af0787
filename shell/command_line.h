#pragma once
// The program's command line, kept once at start for the entry and for
// registration, which both read it.

#include <string>
#include <vector>

namespace shell {

// Keeps the program's arguments; the command line is them joined with single
// blanks.
void setCommandArguments(std::vector<std::string> args);
// The command line text ("" when there were no arguments).
const std::string& Command();
// The arguments as given.
const std::vector<std::string>& CommandArguments();

} // namespace shell
