#include "tools/director/command_registry.h"

#include <algorithm>
#include <map>

namespace director {
namespace {

// Function-local, so registration from other files' static objects is safe
// whatever order they are built in.
std::map<std::string, CommandInfo>& registry() {
    static std::map<std::string, CommandInfo> commands;
    return commands;
}

} // namespace

DirectorCommand::DirectorCommand(std::string name, std::string usage, std::string summary, CommandFn run) {
    std::string key = name;
    registry()[key] = CommandInfo{std::move(name), std::move(usage), std::move(summary), run};
}

std::vector<CommandInfo> commands() {
    std::vector<CommandInfo> out;
    for (const auto& [name, info] : registry())
        out.push_back(info);
    return out;
}

const CommandInfo* findCommand(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

} // namespace director
