// director [--root DIR] COMMAND [ARGS...]: a command-line director on the
// object server stand-in. --root overrides $LNS_ROOT.
//
// Exit status: 0 done, 1 refused or failed, 2 arguments it cannot take.
// Every error goes to stderr as one line starting with "director: ".

#include "platform/process/process_start.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_error.h"
#include "tools/director/command_registry.h"
#include "tools/director/context.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kUsageStatus = 2;
constexpr int kFailedStatus = 1;

std::string usageLine(const director::CommandInfo& command) {
    return "usage: director [--root DIR] " + command.name +
           (command.usage.empty() ? "" : " " + command.usage);
}

void printUsage(std::ostream& out) {
    out << "usage: director [--root DIR] COMMAND [ARGS...]\n\n"
           "The platform folder is DIR, else $LNS_ROOT, else ~/.local/share/lns-platform.\n"
           "`director COMMAND --help` describes one command.\n\ncommands:\n";
    for (const auto& command : director::commands())
        out << "  " << command.name << (command.usage.empty() ? "" : " " + command.usage) << "\n      "
            << command.summary << '\n';
}

int usageError(const std::string& message) {
    std::cerr << "director: " << message << "\nTry `director --help`.\n";
    return kUsageStatus;
}

} // namespace

int main(int argc, char** argv) {
    platform::process::beginProgram();
    std::vector<std::string> words;
    // The director's own switches stand before the command's values: once
    // those begin (a word after the command that is no switch), every word
    // is a value, so `set DEVICE POINT -h` writes "-h". "--" ends them too.
    bool switches = true;
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (switches && arg == director::kEndOfSwitches) {
            switches = false;
            const auto* command = words.empty() ? nullptr : director::findCommand(words.front());
            if (command && command->ownSwitches())
                words.push_back(arg);
        } else if (switches && arg == "--root") {
            // An empty folder names none: taken as "not given", it would
            // put a script's writes into the user's own platform folder.
            if (i + 1 >= argc || *argv[i + 1] == '\0')
                return usageError("--root needs a folder.");
            setenv("LNS_ROOT", argv[++i], 1);
        } else if (switches && (arg == "--help" || arg == "-h")) {
            help = true;
        } else {
            if (!words.empty() && !arg.starts_with('-'))
                switches = false;
            words.push_back(arg);
        }
    }
    const auto* command = words.empty() ? nullptr : director::findCommand(words.front());
    if (help) {
        if (command)
            std::cout << usageLine(*command) << "\n  " << command->summary << '\n';
        else
            printUsage(std::cout);
        return 0;
    }
    if (words.empty()) {
        printUsage(std::cerr);
        return kUsageStatus;
    }
    if (!command)
        return usageError("unknown command " + platform::runtime::quoteOutsideText(words.front()) + ".");

    director::Args args(words.begin() + 1, words.end());
    try {
        director::Context context(std::cout, std::cerr);
        return command->run(context, args);
    } catch (const director::UsageError& e) {
        std::cerr << "director: " << e.what() << '\n' << usageLine(*command) << '\n';
        return kUsageStatus;
    } catch (const director::DirectorError& e) {
        std::cerr << "director: " << e.what() << '\n';
    } catch (const platform::runtime::PlatformError& e) {
        std::cerr << "director: " << e.description << " (error " << e.number << ", " << e.source << ")\n";
    } catch (const std::exception& e) {
        std::cerr << "director: " << e.what() << '\n';
    }
    return kFailedStatus;
}
