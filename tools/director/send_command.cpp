// director send [--batch] [--answer BUTTON]... NETWORK COMMAND OBJECT-TYPE PATH:
// creates the plug-in's LNSPlugInAPI by its ProgID in this process, names the
// network and sends the command, as a director does. Message boxes are Qt
// dialogs when there is a display; with --batch or without one they are
// printed and answered from the --answer options, else by their default.

#include "main_window/window/f_main.h"
#include "platform/automation/class_factory.h"
#include "platform/process/process_end.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/message_box.h"
#include "program/plugin_process.h"
#include "shell/lns_plugin_api.h"
#include "shell/plugin_errors.h"
#include "shell/plugin_identity.h"
#include "tools/director/command_registry.h"
#include "tools/director/console_message_boxes.h"
#include "tools/director/context.h"

#include <deque>
#include <memory>
#include <ostream>

namespace director {
namespace {

std::int32_t number(const std::string& text, const char* what, std::int32_t low, std::int32_t high) {
    std::int32_t value = 0;
    bool fits = false;
    try {
        value = platform::runtime::textToInt32(text);
        fits = value >= low && value <= high;
    } catch (const platform::runtime::PlatformError&) {
    }
    if (!fits)
        throw UsageError(std::string(what) + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not " + platform::runtime::quoteOutsideText(text) + ".");
    return value;
}

// Where the plug-in's error leaves the user: what its text does not name.
// A network that could not be opened for a reason of its own (a damaged
// file the plug-in names after the network's name) is not one to look up
// or create.
std::string whatToDo(const platform::runtime::PlatformError& e, const std::string& network,
                     const std::string& path) {
    if (e.number == shell::kErrObjectNotFound)
        return ": " + platform::runtime::quoteOutsideText(path) + "; " + kListDevicesHint;
    if (e.description == shell::kTextCannotOpenNetwork + network)
        return std::string("; ") + kListNetworksHint;
    return "";
}

int send(Context& context, const Args& args) {
    bool batch = false;
    std::deque<std::string> answers;
    std::vector<std::string> words;
    bool switchesDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!switchesDone && args[i] == kEndOfSwitches) {
            switchesDone = true;
        } else if (!switchesDone && args[i] == "--batch") {
            batch = true;
        } else if (!switchesDone && args[i] == "--answer") {
            if (i + 1 >= args.size())
                throw UsageError("--answer needs a button name.");
            answers.push_back(args[++i]);
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.size() != 4)
        throw UsageError("send takes a network, a command, an object type and a path.");
    const std::int32_t commandId = number(words[1], "COMMAND", INT32_MIN, INT32_MAX);
    const std::int32_t objectType = number(words[2], "OBJECT-TYPE", INT16_MIN, INT16_MAX);
    checkAnswerNames(answers);

    program::preparePlugInProcess();
    if (batch || !program::hasDisplay() || !program::startFrontEnd())
        platform::ui::setMessageBoxService(
            std::make_shared<ConsoleMessageBoxes>(context.out(), std::move(answers), refuseAnswerAndExit));
    // The plug-in ends its process when its last instance goes; here the
    // director decides when it ends, with its own status.
    platform::process::setExitHook([](int) {});

    int status = 0;
    auto ref = platform::automation::CreateObject(shell::kProgId);
    auto* api = ref.as<shell::LNSPlugInAPI>();
    try {
        api->setNetworkName(words[0]);
        api->SendCommand(commandId, static_cast<std::int16_t>(objectType), words[3]);
        context.out() << "command " << commandId << " on " << words[3] << " done\n";
    } catch (const platform::runtime::PlatformError& e) {
        context.err() << "director: " << e.description << whatToDo(e, words[0], words[3]) << " (error "
                      << e.number << ", " << e.source << ")\n";
        status = 1;
    }
    ref.Release();
    return status;
}

const DirectorCommand kCommand{"send", "[--batch] [--answer BUTTON]... NETWORK COMMAND OBJECT-TYPE PATH",
                               "create the plug-in's LNSPlugInAPI, open the network and send the command",
                               send};

} // namespace
} // namespace director
