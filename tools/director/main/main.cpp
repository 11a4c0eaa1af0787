// director [--root DIR] COMMAND [ARGS...]: a command-line director on the
// object server stand-in. --root overrides $LNS_ROOT.

#include "platform/runtime/platform_error.h"
#include "tools/director/command_registry.h"
#include "tools/director/context.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kUsageStatus = 2;

void printUsage(std::ostream& out) {
    out << "usage: director [--root DIR] COMMAND [ARGS...]\n\ncommands:\n";
    for (const auto& command : director::commands())
        out << "  " << command.name << (command.usage.empty() ? "" : " " + command.usage) << "\n      "
            << command.summary << '\n';
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words;
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && arg == "--root") {
            if (i + 1 >= argc) {
                std::cerr << "director: --root needs a folder\n";
                return kUsageStatus;
            }
            setenv("LNS_ROOT", argv[++i], 1);
        } else if (!optionsDone && (arg == "--help" || arg == "-h")) {
            printUsage(std::cout);
            return 0;
        } else {
            words.push_back(arg);
        }
    }
    if (words.empty()) {
        printUsage(std::cerr);
        return kUsageStatus;
    }
    const auto* command = director::findCommand(words.front());
    if (!command) {
        std::cerr << "director: unknown command \"" << words.front() << "\"\n";
        printUsage(std::cerr);
        return kUsageStatus;
    }
    director::Args args(words.begin() + 1, words.end());
    try {
        director::Context context(std::cout, std::cerr);
        return command->run(context, args);
    } catch (const director::DirectorError& e) {
        std::cerr << "director: " << e.what() << '\n';
    } catch (const platform::runtime::PlatformError& e) {
        std::cerr << "director: " << e.description << " (error " << e.number << ", " << e.source << ")\n";
    } catch (const std::exception& e) {
        std::cerr << "director: " << e.what() << '\n';
    }
    return 1;
}
