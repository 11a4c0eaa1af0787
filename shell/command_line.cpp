/*
 * Keeps the program's arguments and their joined text in one process-wide record.
 * setCommandArguments fills it, and Command and CommandArguments read it back.
 */
#include "shell/command_line.h"

#include <utility>

namespace shell {

namespace {
struct CommandLine {
    std::vector<std::string> args;
    std::string text;
};

CommandLine& commandLine() {
    // Allocated once and never deleted, so the record stays valid for readers that run during
    // static destruction.
    static auto* c = new CommandLine();
    return *c;
}
} // namespace

void setCommandArguments(std::vector<std::string> args) {
    std::string text;
    for (std::size_t i = 0; i < args.size(); ++i)
        text += (i == 0 ? "" : " ") + args[i];
    commandLine().args = std::move(args);
    commandLine().text = std::move(text);
}

const std::string& Command() {
    return commandLine().text;
}

const std::vector<std::string>& CommandArguments() {
    return commandLine().args;
}

} // namespace shell
