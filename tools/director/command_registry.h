#pragma once
// The director's commands. Each command lives in its own file and registers
// itself with a static DirectorCommand, so a new command is one new file:
//
//   namespace { int run(director::Context& c, const director::Args& a) {...}
//   const director::DirectorCommand kCommand{"name", "ARGS", "what it does", run}; }

#include <string>
#include <vector>

namespace director {

class Context;
using Args = std::vector<std::string>;
// Returns the exit status; throws DirectorError for a clear refusal.
using CommandFn = int (*)(Context& context, const Args& args);

struct CommandInfo {
    std::string name;
    std::string usage;   // the arguments, "DEVICE-PATH POINT TEXT"
    std::string summary; // one line
    CommandFn run = nullptr;

    // A command whose usage names switches ("--mode N") reads them itself,
    // wherever they stand; it is given the "--" that ends them.
    bool ownSwitches() const { return usage.find("--") != std::string::npos; }
};

// Ends the switches: the words after it are values, whatever they look like.
inline constexpr const char* kEndOfSwitches = "--";

// Registers on construction; keep instances at namespace scope.
class DirectorCommand {
  public:
    DirectorCommand(std::string name, std::string usage, std::string summary, CommandFn run);
};

// Every registered command, sorted by name.
std::vector<CommandInfo> commands();
// nullptr when there is none of that name.
const CommandInfo* findCommand(const std::string& name);

} // namespace director
